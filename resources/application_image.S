/* The application file, carried whole in the program's read-only data. */
    .section .rodata
    .balign 16
    .globl ApplicationImage
    .type ApplicationImage, @object
ApplicationImage:
    .incbin QUORVANE_APPLICATION_IMAGE_FILE
    .globl ApplicationImageEnd
    .type ApplicationImageEnd, @object
ApplicationImageEnd:
    .size ApplicationImage, ApplicationImageEnd - ApplicationImage
    .size ApplicationImageEnd, 0

    .section .note.GNU-stack,"",@progbits

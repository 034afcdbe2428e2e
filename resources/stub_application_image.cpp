// Placeholder until the carried image is embedded.
#include "resources/application_image.h"

extern "C" const unsigned char ApplicationImage[] = {0};
extern "C" const unsigned char ApplicationImageEnd[] = {0};

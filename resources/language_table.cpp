// Every text that the wizard shows, in Dutch, English, French, German and Italian. Only Dutch and
// English can be chosen; the other columns hold what little has been translated so far.
#include "resources/language_table.h"

#include "resources/licence_texts.h"

// The maker label: one text for every language, so the label never changes with it.
static const char MakerLabel[] = "Velmora\n"
                                 "internet : www.velmora.example\n"
                                 "email : info@velmora.example";

// clang-format off
const LanguageRow LanguageTable[LANGUAGE_ROW_COUNT] = {
    // Dutch, English, French, German, Italian; then the row's number and its name
    {LicenceTextDutch, LicenceTextEnglish, "french freeware text", "german freeware text", "italian freeware text"}, // 0 ROW_LICENCE_TEXT
    {"Verwijderen", "Uninstall", "???", "", ""},                                  // 1 ROW_ACTION_REMOVE
    {"Installeren", "Install", "???", "", ""},                                    // 2 ROW_ACTION_INSTALL
    {"Opslaan", "Store", "???", "Speichern", "???"},                              // 3 ROW_UNUSED_STORE
    {"Lezen", "Read", "???", "Lesen", "???"},                                     // 4 ROW_UNUSED_READ
    {"Italiaans", "Italian", "", "", "??"},                                       // 5 ROW_UNUSED_ITALIAN
    {"Duits", "German", "", "", "??"},                                            // 6 ROW_UNUSED_GERMAN
    {"Frans", "French", "", "", "??"},                                            // 7 ROW_UNUSED_FRENCH
    {"Engels", "English", "", "", "??"},                                          // 8 ROW_LANGUAGE_ENGLISH
    {"Nederlands", "Dutch", "", "", "??"},                                        // 9 ROW_LANGUAGE_DUTCH
    {"Mogelijkheden", "Options", "French", "German", "Italian"},                  // 10 ROW_ACTION_CAPTION
    {"Taal", "Language", "Sprache", "Langue", "??"},                              // 11 ROW_LANGUAGE_CAPTION
    {"Quorvane hellingmeter (2 digitale uitgangen, USB interface)",
     "Quorvane tiltmeter (2 digital outputs, USB interface)", "", "", ""},        // 12 ROW_BANNER_CAPTION
    {MakerLabel, MakerLabel, MakerLabel, MakerLabel, MakerLabel},                 // 13 ROW_MAKER_LABEL
    {"Afbreken", "Cancel", "", "", ""},                                           // 14 ROW_CANCEL
    {"Volgende", "Next", "", "", ""},                                             // 15 ROW_NEXT
    {"Vorige", "Previous", "", "", ""},                                           // 16 ROW_PREVIOUS
    {"Druk \"Beeindigen\" om af te sluiten", "Click \"Finish\" to close.", "", "", ""}, // 17 ROW_REMOVE_DONE_HINT
    {"Quorvane (1.0.1) is verwijderd van Uw computer.",
     "Quorvane (1.0.1) has been removed from your computer.", "", "", ""},        // 18 ROW_REMOVE_DONE_TEXT
    {"Verwijderen software.", "Remove software.", "", "", ""},                    // 19 ROW_REMOVE_DONE_TITLE
    {"Druk \"Beeindigen\" om af te sluiten", "Click \"Finish\" to close this wizard.", "", "", ""}, // 20 ROW_NOT_COMPLETED_HINT
    {"Quorvane (1.0.1) is niet geinstalleerd op Uw computer.",
     "Quorvane (1.0.1) has not been installed on your computer.", "", "", ""},    // 21 ROW_NOT_COMPLETED_TEXT
    {"Installatie niet voltooid.", "Installation not completed.", "", "", ""},    // 22 ROW_NOT_COMPLETED_TITLE
    {"Druk \"Beeindigen\" om installatie af te sluiten.",
     "Click \"Finish\" to close installation.", "", "", ""},                      // 23 ROW_INSTALL_DONE_HINT
    {"Deze \"freeware\" geeft U een goede indruk van de mogelijkheden van de Quorvane 2-assige hellingmeter.\r\n\r\nVeel succes.",
     "This \"freeware\" gives you a good impression of the capabilities of the Quorvane 2-axis inclinometer.\r\n\r\nGood luck.",
     "", "", ""},                                                                 // 24 ROW_INSTALL_DONE_NOTE
    {"Quorvane (1.0.1) is geinstalleerd op Uw computer.",
     "Quorvane (1.0.1) has been installed on your computer.", "", "", ""},        // 25 ROW_INSTALL_DONE_TEXT
    {"Installatie software.", "Install software.", "", "", ""},                   // 26 ROW_INSTALL_DONE_TITLE
    {"Druk op \"Volgende\" om door te gaan.", "Click \"Next\" to continue.", "", "", ""}, // 27 ROW_REMOVE_HINT
    {"Quorvane (1.0.1) wordt nu verwijderd van Uw computer.",
     "Quorvane (1.0.1) will now be removed from your computer.", "", "", ""},     // 28 ROW_REMOVE_TEXT
    {"Verwijderen software.", "Remove software.", "", "", ""},                    // 29 ROW_REMOVE_TITLE
    {"Quorvane (1.0.1) wordt nu op Uw computer geinstalleerd.",
     "Quorvane (1.0.1) will now be installed on your computer.", "", "", ""},     // 30 ROW_INSTALL_TEXT
    {"Installatie software.", "Install software.", "", "", ""},                   // 31 ROW_INSTALL_TITLE
    {"Bladeren", "Browse", "", "", ""},                                           // 32 ROW_BROWSE
    {"Snelkoppeling naar Start Menu", "Shortcut to Start Menu", "", "", ""},      // 33 ROW_START_MENU_SHORTCUT
    {"Snelkoppeling naar bureaublad", "Shortcut to desktop", "", "", ""},         // 34 ROW_DESKTOP_SHORTCUT
    {"Quorvane (1.0.1) staat op het punt te worden geinstalleerd in bovenstaande folder. Druk op \"Installeren\" om door te gaan",
     "Quorvane (1.0.1) is about te be installed in the folder above. Click \"Next\" to continue.",
     "", "", ""},                                                                 // 35 ROW_OPTIONS_HINT
    {"Installatie opties.", "Install options.", "", "", ""},                      // 36 ROW_OPTIONS_TITLE
    {"U moet de overeenkomst accepteren om door te kunnen gaan met de installatie. Druk op \"Volgende\" om door te gaan",
     "If you accept the terms of the agreement, click the check box. You must accept the agreement to install. Click \"Next\" to continue.",
     "", "", ""},                                                                 // 37 ROW_ACCEPT_HINT
    {"Ik accepteer de voorwaarden in bovenstaande overeenkomst",
     "I accept the terms in the Freeware License Agreement", "", "", ""},         // 38 ROW_ACCEPT_LABEL
    {"Lees de Freeware Licentie Overeenkomst voordat U begint met de installatie.",
     "Please review the Freeware License Agreement before installing.", "", "", ""}, // 39 ROW_LICENCE_INTRO
    {"Licentie overeenkomst.", "License agreement.", "", "", ""},                 // 40 ROW_LICENCE_TITLE
    {"Door op \"Volgende\" te drukken verwijdert U Quorvane (1.0.1) van deze computer.",
     "By clicking \"Next\" you will remove Quorvane (1.0.1) from this computer.", "", "", ""}, // 41 ROW_CONFIRM_REMOVE_TEXT
    {"Verwijderen software.", "Remove software.", "Ferwiderje software.", "", ""}, // 42 ROW_CONFIRM_REMOVE_TITLE
    {"Installatie, deinstallatie Quorvane (1.0.1)", "Install, uninstall Quorvane (1.0.1)", "", "", ""}, // 43 ROW_WINDOW_TITLE
    {"Druk op \"Volgende\" om door te gaan met installatie.",
     "Click \"Next\" to continue with install.", "", "", ""},                     // 44 ROW_INTRO_HINT
    {"Met dit programma kan de Quorvane 2-assige hellingmeter (met 2 digitale uitgangen en USB poort) worden geconfigureerd, gecalibreerd en getest.",
     "With this program the Quorvane 2-axis tiltmeter (with 2 digital outputs and USB port) can be configured, calibrated and tested.",
     "", "", ""},                                                                 // 45 ROW_INTRO_TEXT
    {"Installatie software.", "Install software.", "Installaasje software.", "", ""}, // 46 ROW_INTRO_TITLE
    {"Maak Uw keuze en druk op \"Volgende\" om door te gaan.",
     "Please make your choice and click \"Next\" to continue.", "", "", ""},      // 47 ROW_CHOICE_HINT
    {"Met dit programma installeert of verwijdert U Quorvane (1.0.1). Het wordt aanbevolen om andere programma's te sluiten.",
     "This program will guide you through the installation or removal of Quorvane (1.0.1). It is recommended that you close all other applications before starting setup.",
     "", "", ""},                                                                 // 48 ROW_CHOICE_TEXT
    {"Installatie, verwijderen Quorvane (1.0.1)", "Install, uninstall Quorvane (1.0.1)", "", "", ""}, // 49 ROW_CHOICE_TITLE
    {"Beeindigen", "Finish", "", "", ""},                                         // 50 ROW_NEXT_FINISH
    {"\r\n Verwijdering voltooid !\r\n", "\r\n Removal completed !\r\n", "", "", ""}, // 51 ROW_REMOVE_CLOSING_LINE
    {"\r\n Installatie gereed !\r\n", "\r\n Installation finished !\r\n", "", "", ""}, // 52 ROW_INSTALL_CLOSING_LINE
    {"Installeren", "Install", "", "", ""},                                       // 53 ROW_NEXT_INSTALL
    {"Voortgang", "Progres", "", "", ""},                                         // 54 ROW_PROGRESS_CAPTION
};
// clang-format on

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
    // Dutch, English, French, German, Italian
    {LicenceTextDutch, LicenceTextEnglish, "french freeware text", "german freeware text", "italian freeware text"}, // 0 licence text
    {"Verwijderen", "Uninstall", "???", "", ""},                                  // 1 action box, item 1
    {"Installeren", "Install", "???", "", ""},                                    // 2 action box, item 0
    {"Opslaan", "Store", "???", "Speichern", "???"},                              // 3 unused
    {"Lezen", "Read", "???", "Lesen", "???"},                                     // 4 unused
    {"Italiaans", "Italian", "", "", "??"},                                       // 5 unused
    {"Duits", "German", "", "", "??"},                                            // 6 unused
    {"Frans", "French", "", "", "??"},                                            // 7 unused
    {"Engels", "English", "", "", "??"},                                          // 8 language box, item 1
    {"Nederlands", "Dutch", "", "", "??"},                                        // 9 language box, item 0
    {"Mogelijkheden", "Options", "French", "German", "Italian"},                  // 10 action box caption
    {"Taal", "Language", "Sprache", "Langue", "??"},                              // 11 language box caption
    {"Quorvane hellingmeter (2 digitale uitgangen, USB interface)",
     "Quorvane tiltmeter (2 digital outputs, USB interface)", "", "", ""},        // 12 banner caption
    {MakerLabel, MakerLabel, MakerLabel, MakerLabel, MakerLabel},                 // 13 maker label
    {"Afbreken", "Cancel", "", "", ""},                                           // 14 Cancel button
    {"Volgende", "Next", "", "", ""},                                             // 15 Next button
    {"Vorige", "Previous", "", "", ""},                                           // 16 Previous button
    {"Druk \"Beeindigen\" om af te sluiten", "Click \"Finish\" to close.", "", "", ""}, // 17 removal done: hint
    {"Quorvane (1.0.1) is verwijderd van Uw computer.",
     "Quorvane (1.0.1) has been removed from your computer.", "", "", ""},        // 18 removal done: text
    {"Verwijderen software.", "Remove software.", "", "", ""},                    // 19 removal done: title
    {"Druk \"Beeindigen\" om af te sluiten", "Click \"Finish\" to close this wizard.", "", "", ""}, // 20 not completed: hint
    {"Quorvane (1.0.1) is niet geinstalleerd op Uw computer.",
     "Quorvane (1.0.1) has not been installed on your computer.", "", "", ""},    // 21 not completed: text
    {"Installatie niet voltooid.", "Installation not completed.", "", "", ""},    // 22 not completed: title
    {"Druk \"Beeindigen\" om installatie af te sluiten.",
     "Click \"Finish\" to close installation.", "", "", ""},                      // 23 install done: hint
    {"Deze \"freeware\" geeft U een goede indruk van de mogelijkheden van de Quorvane 2-assige hellingmeter.\r\n\r\nVeel succes.",
     "This \"freeware\" gives you a good impression of the capabilities of the Quorvane 2-axis inclinometer.\r\n\r\nGood luck.",
     "", "", ""},                                                                 // 24 install done: note
    {"Quorvane (1.0.1) is geinstalleerd op Uw computer.",
     "Quorvane (1.0.1) has been installed on your computer.", "", "", ""},        // 25 install done: text
    {"Installatie software.", "Install software.", "", "", ""},                   // 26 install done: title
    {"Druk op \"Volgende\" om door te gaan.", "Click \"Next\" to continue.", "", "", ""}, // 27 removing: hint
    {"Quorvane (1.0.1) wordt nu verwijderd van Uw computer.",
     "Quorvane (1.0.1) will now be removed from your computer.", "", "", ""},     // 28 removing: text
    {"Verwijderen software.", "Remove software.", "", "", ""},                    // 29 removing: title
    {"Quorvane (1.0.1) wordt nu op Uw computer geinstalleerd.",
     "Quorvane (1.0.1) will now be installed on your computer.", "", "", ""},     // 30 installing: text
    {"Installatie software.", "Install software.", "", "", ""},                   // 31 installing: title
    {"Bladeren", "Browse", "", "", ""},                                           // 32 Browse button
    {"Snelkoppeling naar Start Menu", "Shortcut to Start Menu", "", "", ""},      // 33 Start-Menu shortcut box
    {"Snelkoppeling naar bureaublad", "Shortcut to desktop", "", "", ""},         // 34 desktop shortcut box
    {"Quorvane (1.0.1) staat op het punt te worden geinstalleerd in bovenstaande folder. Druk op \"Installeren\" om door te gaan",
     "Quorvane (1.0.1) is about te be installed in the folder above. Click \"Next\" to continue.",
     "", "", ""},                                                                 // 35 options: hint
    {"Installatie opties.", "Install options.", "", "", ""},                      // 36 options: title
    {"U moet de overeenkomst accepteren om door te kunnen gaan met de installatie. Druk op \"Volgende\" om door te gaan",
     "If you accept the terms of the agreement, click the check box. You must accept the agreement to install. Click \"Next\" to continue.",
     "", "", ""},                                                                 // 37 licence: hint
    {"Ik accepteer de voorwaarden in bovenstaande overeenkomst",
     "I accept the terms in the Freeware License Agreement", "", "", ""},         // 38 licence: accept box
    {"Lees de Freeware Licentie Overeenkomst voordat U begint met de installatie.",
     "Please review the Freeware License Agreement before installing.", "", "", ""}, // 39 licence: intro
    {"Licentie overeenkomst.", "License agreement.", "", "", ""},                 // 40 licence: title
    {"Door op \"Volgende\" te drukken verwijdert U Quorvane (1.0.1) van deze computer.",
     "By clicking \"Next\" you will remove Quorvane (1.0.1) from this computer.", "", "", ""}, // 41 confirm removal: text
    {"Verwijderen software.", "Remove software.", "Ferwiderje software.", "", ""}, // 42 confirm removal: title
    {"Installatie, deinstallatie Quorvane (1.0.1)", "Install, uninstall Quorvane (1.0.1)", "", "", ""}, // 43 window title
    {"Druk op \"Volgende\" om door te gaan met installatie.",
     "Click \"Next\" to continue with install.", "", "", ""},                     // 44 introduction: hint
    {"Met dit programma kan de Quorvane 2-assige hellingmeter (met 2 digitale uitgangen en USB poort) worden geconfigureerd, gecalibreerd en getest.",
     "With this program the Quorvane 2-axis tiltmeter (with 2 digital outputs and USB port) can be configured, calibrated and tested.",
     "", "", ""},                                                                 // 45 introduction: text
    {"Installatie software.", "Install software.", "Installaasje software.", "", ""}, // 46 introduction: title
    {"Maak Uw keuze en druk op \"Volgende\" om door te gaan.",
     "Please make your choice and click \"Next\" to continue.", "", "", ""},      // 47 choice: hint
    {"Met dit programma installeert of verwijdert U Quorvane (1.0.1). Het wordt aanbevolen om andere programma's te sluiten.",
     "This program will guide you through the installation or removal of Quorvane (1.0.1). It is recommended that you close all other applications before starting setup.",
     "", "", ""},                                                                 // 48 choice: text
    {"Installatie, verwijderen Quorvane (1.0.1)", "Install, uninstall Quorvane (1.0.1)", "", "", ""}, // 49 choice: title
    {"Beeindigen", "Finish", "", "", ""},                                         // 50 Next button on a closing page
    {"\r\n Verwijdering voltooid !\r\n", "\r\n Removal completed !\r\n", "", "", ""}, // 51 removal log: closing line
    {"\r\n Installatie gereed !\r\n", "\r\n Installation finished !\r\n", "", "", ""}, // 52 install log: closing line
    {"Installeren", "Install", "", "", ""},                                       // 53 Next button on the options page
    {"Voortgang", "Progres", "", "", ""},                                         // 54 progress box captions
};
// clang-format on

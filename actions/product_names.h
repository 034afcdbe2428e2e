// The product's fixed names, each in one place and with one meaning: a *_NAME is the own name of a
// folder or a file, to be joined to the folder that holds it. The log lines spell them out anew.
#pragma once

#include <wx/string.h>

constexpr char PRODUCT_FOLDER_NAME[] = "Quorvane-101";
constexpr char APPLICATION_FILE_NAME[] = "Quorvane-101.exe";
constexpr char DATA_FILE_NAME[] = "Quorvane-101.txt"; // the installed application's own; never written here
constexpr char SHORTCUT_FILE_NAME[] = "Quorvane(101).lnk";
constexpr char SHORTCUT_DESCRIPTION[] = "Software for Quorvane 2-axis inclinometer";

// Where a removal looks, whatever folder the install went to: the wizard keeps no record of it.
constexpr char DEFAULT_BASE_FOLDER[] = "c:\\Program Files";

// A Windows path of a name in a folder. The folder is taken as it is: one ending in "\" (a drive
// root) gives two in a row, which the file system reads as one.
inline wxString InFolder(const wxString& folder, const char* name)
{
    return folder + "\\" + name;
}

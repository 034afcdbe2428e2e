// The install steps that the install-progress page runs, and the folder check before them.
#include "actions/host_paths.h"
#include "actions/product_names.h"
#include "actions/shell_link.h"
#include "resources/application_image.h"
#include "wizard/main_frame.h"

#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

namespace
{

// Joins the folder text as the user typed it with the product folder name; a trailing "\" there is
// not stripped, unlike in WriteApplicationImage.
wxString ProductFolder(const MainFrame& frame)
{
    return InFolder(frame.m_folderText->GetValue(), PRODUCT_FOLDER_NAME);
}

// Builds a shortcut in the shell folder csidl that starts the installed application, with the
// product folder as working folder and the application as icon (index 0); the log line is added
// only when the link was saved.
void CreateShortcut(MainFrame& frame, int csidl, const char* line)
{
    const wxString productFolder = ProductFolder(frame);
    const wxString applicationFile = InFolder(productFolder, APPLICATION_FILE_NAME);
    const wxString linkFile = InFolder(frame.GetSpecialFolderPath(csidl), SHORTCUT_FILE_NAME);
    const HRESULT result = CreateShellLink(applicationFile.utf8_str(), "", linkFile.utf8_str(),
                                           SHORTCUT_DESCRIPTION, SW_SHOWNORMAL,
                                           productFolder.utf8_str(), applicationFile.utf8_str(), 0);
    if (SUCCEEDED(result))
        frame.m_installLog->AppendText(line);
    // Adds one to the gauge's current value whether or not the link was saved, so the value
    // depends on how many steps ran before.
    frame.m_installGauge->SetValue(frame.m_installGauge->GetValue() + 1);
}

} // namespace

// Both folders are checked even when the first is missing, so the report lists every missing
// folder; the result is false if either one is missing.
bool MainFrame::CheckInstallFolders()
{
    bool result = true;
    m_checkReport->Clear();

    const wxString baseFolder = m_folderText->GetValue();
    if (!wxDirExists(HostPathOf(baseFolder)))
    {
        m_checkReport->AppendText("Directory not exists : " + baseFolder + "\r\n");
        result = false;
    }

    // The Desktop is checked whether or not a desktop shortcut is wanted.
    const wxString desktop = GetSpecialFolderPath(CSIDL_DESKTOP);
    if (!wxDirExists(HostPathOf(desktop)))
    {
        m_checkReport->AppendText("Directory not exists : " + desktop + "\r\n");
        result = false;
    }
    return result;
}

void MainFrame::MakeProductFolder()
{
    const wxString productFolder = ProductFolder(*this);
    wxString line;
    // An existing folder is logged and kept; when it cannot be made, no line is logged and the
    // install is marked incomplete.
    if (wxDirExists(HostPathOf(productFolder)))
        line = "Directory Quorvane-101 already exists \r\n";
    else if (platform::MakeDirectory(productFolder.utf8_str()) == 0)
        line = "Directory Quorvane-101 created \r\n";
    else
        m_installComplete = false;

    if (!line.empty())
        m_installLog->AppendText(line);
    m_installGauge->SetValue(1);
}

void MainFrame::WriteApplicationImage()
{
    wxString baseFolder = m_folderText->GetValue();
    // Removes one trailing backslash: "c:\" becomes "c:", which gives
    // "c:\Quorvane-101\Quorvane-101.exe".
    if (baseFolder.EndsWith("\\"))
        baseFolder.RemoveLast();
    const wxString applicationFile =
        InFolder(InFolder(baseFolder, PRODUCT_FOLDER_NAME), APPLICATION_FILE_NAME);

    // Whole or not at all: an older file stays as it was unless the whole image replaced it.
    const platform::FileWrite written = platform::WriteFileWhole(
        applicationFile.utf8_str(), ApplicationImage, ApplicationImageSize());
    // Not opened means nothing changed; the early return leaves the gauge where it was.
    if (!written.opened)
    {
        m_installComplete = false;
        return;
    }
    // Opened but not whole: the temporary file is gone again and the install is marked incomplete,
    // yet the gauge still moves to 2.
    if (SUCCEEDED(written.result))
        m_installLog->AppendText("File copied : Quorvane-101.exe\r\n");
    else
        m_installComplete = false;
    m_installGauge->SetValue(2);
}

void MainFrame::CreateDesktopShortcut()
{
    CreateShortcut(*this, CSIDL_DESKTOP, "Desktop shortcut created : Quorvane (1.0.1)\r\n");
}

void MainFrame::CreateStartMenuShortcut()
{
    CreateShortcut(*this, CSIDL_STARTMENU, "Start Menu shortcut created : Quorvane (1.0.1)\r\n");
}

// The removal steps that the removal-progress page runs. They always work on the default
// install location: the wizard keeps no record of where it installed. Each outcome is reported by
// its own log line, so the toolkit's message box for a file that could not go is kept quiet.
#include "actions/host_paths.h"
#include "actions/product_names.h"
#include "wizard/main_frame.h"

#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/textctrl.h>

namespace
{

// The installed product, always at the default location.
wxString ProductFolder()
{
    return InFolder(DEFAULT_BASE_FOLDER, PRODUCT_FOLDER_NAME);
}

void RemoveShortcut(MainFrame& frame, int csidl, int gaugeValue)
{
    wxLogNull reportedByTheLog;
    const wxString folder = frame.GetSpecialFolderPath(csidl);
    if (wxDirExists(HostPathOf(folder)))
    {
        const wxString linkFile = InFolder(folder, SHORTCUT_FILE_NAME);
        platform::DiscardUnfinishedWrite(linkFile.utf8_str());
        frame.m_removeLog->AppendText("File ");
        frame.m_removeLog->AppendText(linkFile);
        frame.m_removeLog->AppendText(wxRemoveFile(HostPathOf(linkFile)) ? " removed !\r\n"
                                                                          : " not removed !\r\n");
    }
    frame.m_removeGauge->SetValue(gaugeValue);
}

} // namespace

void MainFrame::RemoveInstalledFiles()
{
    wxLogNull reportedByTheLog;
    const wxString productFolder = ProductFolder();
    if (wxDirExists(HostPathOf(productFolder)))
    {
        const wxString applicationFile = InFolder(productFolder, APPLICATION_FILE_NAME);
        m_removeLog->AppendText(wxRemoveFile(HostPathOf(applicationFile))
                                    ? "File Quorvane-101.exe removed \r\n"
                                    : "File Quorvane-101.exe not removed \r\n");
        m_removeLog->AppendText(wxRemoveFile(HostPathOf(InFolder(productFolder, DATA_FILE_NAME)))
                                    ? "File Quorvane-101.txt removed \r\n"
                                    : "File Quorvane-101.txt not removed \r\n");
        // What an interrupted install left would keep the folder from going.
        platform::DiscardUnfinishedWrite(applicationFile.utf8_str());
    }
    m_removeGauge->SetValue(1);
}

void MainFrame::RemoveProductFolder()
{
    wxLogNull reportedByTheLog;
    const wxString productFolder = ProductFolder();
    if (wxDirExists(HostPathOf(productFolder)))
    {
        m_removeLog->AppendText(wxRmdir(HostPathOf(productFolder), 0)
                                    ? "Directory Quorvane-101 removed \r\n"
                                    : "Directory Quorvane-101 not removed \r\n");
    }
    m_removeGauge->SetValue(2);
}

void MainFrame::RemoveDesktopShortcut()
{
    RemoveShortcut(*this, CSIDL_DESKTOP, 3);
}

void MainFrame::RemoveStartMenuShortcut()
{
    RemoveShortcut(*this, CSIDL_STARTMENU, 4);
}

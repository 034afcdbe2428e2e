// The removal steps that the removal-progress page runs. They always work on the default
// install location: the wizard keeps no record of where it installed. Each outcome is reported by
// its own log line, so the toolkit's message box for a file that could not go is kept quiet.
#include "actions/host_paths.h"
#include "wizard/main_frame.h"

#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/textctrl.h>

namespace
{

const char PRODUCT_FOLDER[] = "c:\\Program Files\\Quorvane-101";
const char APPLICATION_FILE[] = "c:\\Program Files\\Quorvane-101\\Quorvane-101.exe";
const char DATA_FILE[] = "c:\\Program Files\\Quorvane-101\\Quorvane-101.txt";
const char SHORTCUT_FILE[] = "\\Quorvane(101).lnk";

void RemoveShortcut(MainFrame& frame, int csidl, int gaugeValue)
{
    wxLogNull reportedByTheLog;
    const wxString folder = frame.GetSpecialFolderPath(csidl);
    if (wxDirExists(HostPathOf(folder)))
    {
        const wxString linkFile = folder + SHORTCUT_FILE;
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
    if (wxDirExists(HostPathOf(PRODUCT_FOLDER)))
    {
        m_removeLog->AppendText(wxRemoveFile(HostPathOf(APPLICATION_FILE))
                                    ? "File Quorvane-101.exe removed \r\n"
                                    : "File Quorvane-101.exe not removed \r\n");
        m_removeLog->AppendText(wxRemoveFile(HostPathOf(DATA_FILE))
                                    ? "File Quorvane-101.txt removed \r\n"
                                    : "File Quorvane-101.txt not removed \r\n");
        // What an interrupted install left would keep the folder from going.
        platform::DiscardUnfinishedWrite(APPLICATION_FILE);
    }
    m_removeGauge->SetValue(1);
}

void MainFrame::RemoveProductFolder()
{
    wxLogNull reportedByTheLog;
    if (wxDirExists(HostPathOf(PRODUCT_FOLDER)))
    {
        m_removeLog->AppendText(wxRmdir(HostPathOf(PRODUCT_FOLDER), 0)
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

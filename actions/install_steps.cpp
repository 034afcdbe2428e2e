// The install steps that the install-progress page runs, and the folder check before them.
#include "actions/host_paths.h"
#include "actions/shell_link.h"
#include "resources/application_image.h"
#include "wizard/main_frame.h"

#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const char PRODUCT_FOLDER[] = "\\Quorvane-101";
const char APPLICATION_FILE[] = "\\Quorvane-101.exe";
const char SHORTCUT_FILE[] = "\\Quorvane(101).lnk";
const char SHORTCUT_DESCRIPTION[] = "Software for Quorvane 2-axis inclinometer";

wxString ProductFolder(const MainFrame& frame)
{
    return frame.m_folderText->GetValue() + PRODUCT_FOLDER;
}

// Writes the whole image into a new file beside `target` and renames it into place, so that an
// interrupted or short write never leaves a half-written application and an older file stays whole.
// `opened` tells whether the temporary file could be made at all.
bool ReplaceWithImage(const wxString& hostTarget, bool& opened)
{
    opened = false;
    const std::string target = hostTarget.utf8_string();
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        temporary = folder + ".Quorvane-101.exe." + std::to_string(getpid()) + "." +
                    std::to_string(attempt);
        // O_EXCL: never write through a name that is already there (an old file, a link).
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return false;
    opened = true;

    const std::size_t size = ApplicationImageSize();
    const ssize_t written = ::write(fd, ApplicationImage, size);
    bool whole = written >= 0 && static_cast<std::size_t>(written) == size;
    whole = ::fsync(fd) == 0 && whole;
    whole = ::close(fd) == 0 && whole;
    if (whole && std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

void CreateShortcut(MainFrame& frame, int csidl, const char* line)
{
    const wxString productFolder = ProductFolder(frame);
    const wxString applicationFile = productFolder + APPLICATION_FILE;
    const wxString linkFile = frame.GetSpecialFolderPath(csidl) + SHORTCUT_FILE;
    const HRESULT result = CreateShellLink(applicationFile.utf8_str(), "", linkFile.utf8_str(),
                                           SHORTCUT_DESCRIPTION, SW_SHOWNORMAL,
                                           productFolder.utf8_str(), applicationFile.utf8_str(), 0);
    if (SUCCEEDED(result))
        frame.m_installLog->AppendText(line);
    frame.m_installGauge->SetValue(frame.m_installGauge->GetValue() + 1);
}

} // namespace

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
    if (baseFolder.EndsWith("\\"))
        baseFolder.RemoveLast();
    const wxString applicationFile = baseFolder + PRODUCT_FOLDER + APPLICATION_FILE;

    bool opened = false;
    const wxString hostFile = HostPathOf(applicationFile);
    const bool written = !hostFile.empty() && ReplaceWithImage(hostFile, opened);
    if (!opened)
    {
        m_installComplete = false;
        return;
    }
    if (written)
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

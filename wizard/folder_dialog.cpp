// Browse: the toolkit's folder dialog, the only way the base folder changes.
#include "wizard/main_frame.h"

#include "platform/platform.h"

#include <wx/dirdlg.h>
#include <wx/textctrl.h>

#include <string>

// The wizard keeps Windows paths; only here does a path cross to the host's folders and back.
void MainFrame::OnBrowse(wxCommandEvent&)
{
    // Always opens at the default folder, whatever the field holds.
    const wxString defaultPath =
        wxString::FromUTF8(platform::HostPath("c:\\Program Files"));
    wxDirDialog dialog(this, "Choose a directory", defaultPath, wxDD_DEFAULT_STYLE,
                       wxDefaultPosition, wxDefaultSize, wxEmptyString);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string chosen = platform::WindowsPath(dialog.GetPath().utf8_string());
    // A host folder whose name holds a "\" has no Windows path: the folder stays as it was.
    if (chosen.empty())
        return;
    m_folderText->Clear();
    m_folderText->WriteText(wxString::FromUTF8(chosen));
}

// The current user's shell folders, as the wizard's steps see them: Windows paths.
#include "wizard/main_frame.h"

#include "platform/platform.h"

wxString MainFrame::GetSpecialFolderPath(int csidl)
{
    return wxString::FromUTF8(platform::SpecialFolderPath(csidl));
}

// The wizard's shell-folder lookup: Windows paths of the user's Desktop and Start Menu.
#include "wizard/main_frame.h"

#include "platform/platform.h"
#include "temp_home.h"

#include <gtest/gtest.h>

class ShellFolders : public TempHome
{
};

// Guards against the frame answering with host paths, the Programs folder for the Start Menu, or a
// path for a folder it does not know.
TEST_F(ShellFolders, FrameAnswersWithWindowsPaths)
{
    MainFrame* frame = new MainFrame("Quorvane", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    const wxString profile = "C:\\Users\\" + wxString::FromUTF8(Login());
    EXPECT_EQ(frame->GetSpecialFolderPath(CSIDL_DESKTOP), profile + "\\Desktop");
    EXPECT_EQ(frame->GetSpecialFolderPath(CSIDL_STARTMENU),
              profile + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu");
    EXPECT_EQ(frame->GetSpecialFolderPath(2), "");
    frame->Destroy();
}

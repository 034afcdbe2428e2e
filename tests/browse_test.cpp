// Browse: the folder dialog, answered by the test instead of a user.
#include "wizard_fixture.h"

#include "platform/platform.h"

#include <wx/dirdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace
{
// What the wizard showed the dialog with.
struct DialogSeen
{
    int shown = 0;
    wxString message;
};

// Answers the folder dialog with a path and a button, and records how it was opened.
class ExpectDirDialog : public wxExpectModalBase<wxDirDialog, ExpectDirDialog>
{
public:
    ExpectDirDialog(DialogSeen& seen, const wxString& path, int answer)
        : m_seen(&seen), m_path(path), m_answer(answer)
    {
    }

protected:
    int OnInvoked(wxDirDialog* dialog) const override
    {
        ++m_seen->shown;
        m_seen->message = dialog->GetMessage();
        // The GTK dialog's own SetPath only moves its chooser; GetPath reports the base's path.
        dialog->wxDirDialogBase::SetPath(m_path);
        return m_answer;
    }

private:
    DialogSeen* m_seen;
    wxString m_path;
    int m_answer;
};

wxString AsWindowsPath(const wxString& hostPath)
{
    return wxString::FromUTF8(platform::WindowsPath(hostPath.utf8_string()));
}
} // namespace

class BrowseTest : public WizardTest
{
};

// OK replaces the whole field with the chosen folder; Cancel leaves it, also after an earlier
// choice; the dialog's message is the same fixed English text in every language.
TEST_F(BrowseTest, OkReplacesTheFolderAndCancelKeepsIt)
{
    struct Case
    {
        const char* chosen; // a host path
        int answer;
        bool replaces;
    };
    const Case cases[] = {
        {"/tmp", wxID_CANCEL, false},
        {"/srv/first", wxID_OK, true},
        {"/tmp", wxID_CANCEL, false},
        {"/opt/a folder/", wxID_OK, true},
        // No Windows path names it: taking it would leave an empty base folder.
        {"/tmp/back\\slash", wxID_OK, false},
    };
    EXPECT_EQ(frame->m_folderText->GetValue(), "c:\\Program Files");
    ChooseLanguage(DUTCH);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.chosen << " answered " << c.answer);
        const wxString before = frame->m_folderText->GetValue();
        DialogSeen seen;
        wxTEST_DIALOG(Press(ID_BROWSE), ExpectDirDialog(seen, c.chosen, c.answer));
        EXPECT_EQ(seen.shown, 1);
        EXPECT_EQ(seen.message, "Choose a directory");
        if (c.replaces)
        {
            ASSERT_FALSE(AsWindowsPath(c.chosen).empty());
            EXPECT_EQ(frame->m_folderText->GetValue(), AsWindowsPath(c.chosen));
        }
        else
        {
            EXPECT_EQ(frame->m_folderText->GetValue(), before);
        }
    }
}

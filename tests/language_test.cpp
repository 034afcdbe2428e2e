// Language switching: every relabelled text follows the chosen language, nothing else moves.
#include "wizard_fixture.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// One text that the switch sets, read back from the window, and the row it must show.
struct Relabelled
{
    const char* what;
    std::function<wxString(const MainFrame&)> shown;
    int row;
};

#define LABEL_OF(member, row) {#member, [](const MainFrame& f) { return f.member->GetLabel(); }, row}

const Relabelled Texts[] = {
    LABEL_OF(m_choiceTitle, 49),
    LABEL_OF(m_choiceText, 48),
    LABEL_OF(m_choiceHint, 47),
    {"language item 0", [](const MainFrame& f) { return f.m_languageBox->GetString(0); }, 9},
    {"language item 1", [](const MainFrame& f) { return f.m_languageBox->GetString(1); }, 8},
    LABEL_OF(m_languageBox, 11),
    {"action item 0", [](const MainFrame& f) { return f.m_actionBox->GetString(0); }, 2},
    {"action item 1", [](const MainFrame& f) { return f.m_actionBox->GetString(1); }, 1},
    LABEL_OF(m_actionBox, 10),
    LABEL_OF(m_introTitle, 46),
    LABEL_OF(m_introText, 45),
    LABEL_OF(m_introHint, 44),
    {"window title", [](const MainFrame& f) { return f.GetTitle(); }, 43},
    LABEL_OF(m_confirmRemoveTitle, 42),
    LABEL_OF(m_confirmRemoveText, 41),
    LABEL_OF(m_licenceTitle, 40),
    LABEL_OF(m_licenceIntro, 39),
    {"licence text", [](const MainFrame& f) { return f.m_licenceText->GetValue(); }, 0},
    LABEL_OF(m_acceptLabel, 38),
    LABEL_OF(m_acceptHint, 37),
    LABEL_OF(m_optionsTitle, 36),
    LABEL_OF(m_optionsHint, 35),
    LABEL_OF(m_desktopCheck, 34),
    LABEL_OF(m_startMenuCheck, 33),
    LABEL_OF(m_browseButton, 32),
    LABEL_OF(m_installTitle, 31),
    LABEL_OF(m_installText, 30),
    LABEL_OF(m_removeTitle, 29),
    LABEL_OF(m_removeText, 28),
    LABEL_OF(m_removeHint, 27),
    LABEL_OF(m_installDoneTitle, 26),
    LABEL_OF(m_installDoneText, 25),
    LABEL_OF(m_installDoneNote, 24),
    LABEL_OF(m_installDoneHint, 23),
    LABEL_OF(m_notCompletedTitle, 22),
    LABEL_OF(m_notCompletedText, 21),
    LABEL_OF(m_notCompletedHint, 20),
    LABEL_OF(m_removeDoneTitle, 19),
    LABEL_OF(m_removeDoneText, 18),
    LABEL_OF(m_removeDoneHint, 17),
    LABEL_OF(m_previousButton, 16),
    LABEL_OF(m_nextButton, 15),
    LABEL_OF(m_cancelButton, 14),
    LABEL_OF(m_makerLabel, 13),
    LABEL_OF(m_bannerCaption, 12),
};

#undef LABEL_OF

// The caption of the progress box nested in a progress page's sizer.
wxString ProgressCaption(wxStaticBoxSizer* pageSizer)
{
    for (wxSizerItem* item : pageSizer->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBoxSizer*>(item->GetSizer()))
            return box->GetStaticBox()->GetLabel();
    ADD_FAILURE() << "no progress box";
    return wxString();
}
} // namespace

class LanguageTest : public WizardTest
{
protected:
    void ExpectAllTextsIn(int language)
    {
        for (const Relabelled& text : Texts)
            EXPECT_EQ(text.shown(*frame), Cell(text.row, language))
                << text.what << " (row " << text.row << ")";
    }
};

TEST_F(LanguageTest, BuiltWithEveryTextInEnglish)
{
    ExpectAllTextsIn(ENGLISH);
}

// Every one of the 45 texts follows the switch both ways; the progress boxes keep the caption
// they were built with, and the choices made on the page survive.
TEST_F(LanguageTest, SwitchingToDutchAndBackRelabelsEveryTextAndKeepsTheChoices)
{
    frame->m_actionBox->SetSelection(1);
    frame->m_startMenuCheck->SetValue(true);
    const wxString maker = frame->m_makerLabel->GetLabel();

    ChooseLanguage(DUTCH);
    EXPECT_EQ(frame->m_language, DUTCH);
    ExpectAllTextsIn(DUTCH);
    EXPECT_EQ(frame->m_makerLabel->GetLabel(), maker);
    EXPECT_EQ(ProgressCaption(frame->m_installSizer), Cell(54, ENGLISH));
    EXPECT_EQ(ProgressCaption(frame->m_removeSizer), Cell(54, ENGLISH));
    EXPECT_EQ(frame->m_languageBox->GetSelection(), DUTCH);
    EXPECT_EQ(frame->m_actionBox->GetSelection(), 1);
    EXPECT_EQ(frame->m_state, STATE_CHOICE);
    EXPECT_EQ(VisiblePages(), std::vector<wxPanel*>{frame->m_choicePage});
    EXPECT_TRUE(frame->m_startMenuCheck->GetValue());
    EXPECT_TRUE(frame->m_desktopCheck->GetValue());
    EXPECT_EQ(frame->m_acceptCheck->GetLabel(), "");
    EXPECT_EQ(frame->m_folderText->GetValue(), "c:\\Program Files");

    ChooseLanguage(ENGLISH);
    EXPECT_EQ(frame->m_language, ENGLISH);
    ExpectAllTextsIn(ENGLISH);
    EXPECT_EQ(frame->m_makerLabel->GetLabel(), maker);
    EXPECT_EQ(frame->m_languageBox->GetSelection(), ENGLISH);
    EXPECT_EQ(frame->m_actionBox->GetSelection(), 1);
    EXPECT_FALSE(frame->m_previousButton->IsShown());
}

// The switch leaves the frame's size and minimum size as fitted at start-up.
TEST_F(LanguageTest, SwitchingKeepsTheFrameSize)
{
    const wxSize size = frame->GetSize();
    const wxSize minSize = frame->GetMinSize();
    ChooseLanguage(DUTCH);
    EXPECT_EQ(frame->GetSize(), size);
    EXPECT_EQ(frame->GetMinSize(), minSize);
}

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
    // Name printed beside a failed comparison.
    const char* what;
    // Reads the text as it currently stands in the frame.
    std::function<wxString(const MainFrame&)> shown;
    // Row of the language table; ExpectAllTextsIn compares the shown text with Cell(row,
    // language).
    int row;
};

// Stringizes the member for the failure name and reads it with GetLabel; list items, the window
// title and the licence text are read in other ways, so their entries are written out in full.
#define LABEL_OF(member, row) {#member, [](const MainFrame& f) { return f.member->GetLabel(); }, row}

// A text the language switch sets but that has no entry here goes unchecked by every test in this
// file.
const Relabelled Texts[] = {
    LABEL_OF(m_choiceTitle, ROW_CHOICE_TITLE),
    LABEL_OF(m_choiceText, ROW_CHOICE_TEXT),
    LABEL_OF(m_choiceHint, ROW_CHOICE_HINT),
    {"language item 0", [](const MainFrame& f) { return f.m_languageBox->GetString(0); },
     ROW_LANGUAGE_DUTCH},
    {"language item 1", [](const MainFrame& f) { return f.m_languageBox->GetString(1); },
     ROW_LANGUAGE_ENGLISH},
    LABEL_OF(m_languageBox, ROW_LANGUAGE_CAPTION),
    {"action item 0", [](const MainFrame& f) { return f.m_actionBox->GetString(0); },
     ROW_ACTION_INSTALL},
    {"action item 1", [](const MainFrame& f) { return f.m_actionBox->GetString(1); },
     ROW_ACTION_REMOVE},
    LABEL_OF(m_actionBox, ROW_ACTION_CAPTION),
    LABEL_OF(m_introTitle, ROW_INTRO_TITLE),
    LABEL_OF(m_introText, ROW_INTRO_TEXT),
    LABEL_OF(m_introHint, ROW_INTRO_HINT),
    {"window title", [](const MainFrame& f) { return f.GetTitle(); }, ROW_WINDOW_TITLE},
    LABEL_OF(m_confirmRemoveTitle, ROW_CONFIRM_REMOVE_TITLE),
    LABEL_OF(m_confirmRemoveText, ROW_CONFIRM_REMOVE_TEXT),
    LABEL_OF(m_licenceTitle, ROW_LICENCE_TITLE),
    LABEL_OF(m_licenceIntro, ROW_LICENCE_INTRO),
    {"licence text", [](const MainFrame& f) { return f.m_licenceText->GetValue(); },
     ROW_LICENCE_TEXT},
    LABEL_OF(m_acceptLabel, ROW_ACCEPT_LABEL),
    LABEL_OF(m_acceptHint, ROW_ACCEPT_HINT),
    LABEL_OF(m_optionsTitle, ROW_OPTIONS_TITLE),
    LABEL_OF(m_optionsHint, ROW_OPTIONS_HINT),
    LABEL_OF(m_desktopCheck, ROW_DESKTOP_SHORTCUT),
    LABEL_OF(m_startMenuCheck, ROW_START_MENU_SHORTCUT),
    LABEL_OF(m_browseButton, ROW_BROWSE),
    LABEL_OF(m_installTitle, ROW_INSTALL_TITLE),
    LABEL_OF(m_installText, ROW_INSTALL_TEXT),
    LABEL_OF(m_removeTitle, ROW_REMOVE_TITLE),
    LABEL_OF(m_removeText, ROW_REMOVE_TEXT),
    LABEL_OF(m_removeHint, ROW_REMOVE_HINT),
    LABEL_OF(m_installDoneTitle, ROW_INSTALL_DONE_TITLE),
    LABEL_OF(m_installDoneText, ROW_INSTALL_DONE_TEXT),
    LABEL_OF(m_installDoneNote, ROW_INSTALL_DONE_NOTE),
    LABEL_OF(m_installDoneHint, ROW_INSTALL_DONE_HINT),
    LABEL_OF(m_notCompletedTitle, ROW_NOT_COMPLETED_TITLE),
    LABEL_OF(m_notCompletedText, ROW_NOT_COMPLETED_TEXT),
    LABEL_OF(m_notCompletedHint, ROW_NOT_COMPLETED_HINT),
    LABEL_OF(m_removeDoneTitle, ROW_REMOVE_DONE_TITLE),
    LABEL_OF(m_removeDoneText, ROW_REMOVE_DONE_TEXT),
    LABEL_OF(m_removeDoneHint, ROW_REMOVE_DONE_HINT),
    LABEL_OF(m_previousButton, ROW_PREVIOUS),
    LABEL_OF(m_nextButton, ROW_NEXT),
    LABEL_OF(m_cancelButton, ROW_CANCEL),
    LABEL_OF(m_makerLabel, ROW_MAKER_LABEL),
    LABEL_OF(m_bannerCaption, ROW_BANNER_CAPTION),
};

#undef LABEL_OF

// The caption of the progress box nested in a progress page's sizer.
wxString ProgressCaption(wxStaticBoxSizer* pageSizer)
{
    // Looks only at the page sizer's direct children and takes the first static box sizer among
    // them; a box nested deeper is not found.
    for (wxSizerItem* item : pageSizer->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBoxSizer*>(item->GetSizer()))
            return box->GetStaticBox()->GetLabel();
    // A non-fatal failure: the test goes on, and the empty caption then fails its comparison as
    // well.
    ADD_FAILURE() << "no progress box";
    return wxString();
}
} // namespace

class LanguageTest : public WizardTest
{
protected:
    // Checks all entries in one pass, naming the member and its row on each mismatch.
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
    // Choices are made before the switch so the checks below can see whether they survive it.
    frame->m_actionBox->SetSelection(1);
    frame->m_startMenuCheck->SetValue(true);
    // Read in English; the checks below hold only if the maker row has the same text in both
    // languages.
    const wxString maker = frame->m_makerLabel->GetLabel();

    ChooseLanguage(DUTCH);
    EXPECT_EQ(frame->m_language, DUTCH);
    ExpectAllTextsIn(DUTCH);
    EXPECT_EQ(frame->m_makerLabel->GetLabel(), maker);
    // Both progress boxes still show the English caption after the switch to Dutch.
    EXPECT_EQ(ProgressCaption(frame->m_installSizer), Cell(ROW_PROGRESS_CAPTION, ENGLISH));
    EXPECT_EQ(ProgressCaption(frame->m_removeSizer), Cell(ROW_PROGRESS_CAPTION, ENGLISH));
    // The language constants double as item indices in the language box.
    EXPECT_EQ(frame->m_languageBox->GetSelection(), DUTCH);
    EXPECT_EQ(frame->m_actionBox->GetSelection(), 1);
    EXPECT_EQ(frame->m_state, STATE_CHOICE);
    // The switch does not move the wizard: the choice page alone stays visible.
    EXPECT_EQ(VisiblePages(), std::vector<wxPanel*>{frame->m_choicePage});
    EXPECT_TRUE(frame->m_startMenuCheck->GetValue());
    // Never set by this test, so it shows the box starts checked and the switch does not clear it.
    EXPECT_TRUE(frame->m_desktopCheck->GetValue());
    // The accept box has no label of its own; its text is carried by m_acceptLabel.
    EXPECT_EQ(frame->m_acceptCheck->GetLabel(), "");
    EXPECT_EQ(frame->m_folderText->GetValue(), "c:\\Program Files");

    ChooseLanguage(ENGLISH);
    EXPECT_EQ(frame->m_language, ENGLISH);
    ExpectAllTextsIn(ENGLISH);
    EXPECT_EQ(frame->m_makerLabel->GetLabel(), maker);
    EXPECT_EQ(frame->m_languageBox->GetSelection(), ENGLISH);
    EXPECT_EQ(frame->m_actionBox->GetSelection(), 1);
    // Switching back does not bring back the Previous button on the choice page.
    EXPECT_FALSE(frame->m_previousButton->IsShown());
}

// The switch leaves the frame's size and minimum size as fitted at start-up.
TEST_F(LanguageTest, SwitchingKeepsTheFrameSize)
{
    // Taken before the switch, so any refit it causes shows up as a difference.
    const wxSize size = frame->GetSize();
    const wxSize minSize = frame->GetMinSize();
    ChooseLanguage(DUTCH);
    EXPECT_EQ(frame->GetSize(), size);
    EXPECT_EQ(frame->GetMinSize(), minSize);
}

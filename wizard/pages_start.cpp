// The first pages: the install-or-remove and language choice, the install introduction and the
// removal confirmation.
#include "wizard/main_frame.h"

#include "resources/language_table.h"
#include "wizard/page_parts.h"

#include <wx/arrstr.h>
#include <wx/radiobox.h>

namespace
{
// Builds the first three pages: the choice page, with two two-item radio boxes for action and
// language, the install introduction and the removal confirmation. Each one makes a panel, creates
// its texts labelled after their fonts are set, lists the controls top to bottom in a page sizer
// and calls SetPageSizer, which fits text heights before fitting the panel. On the choice page,
// Next reads the action box: item 0 leads to the introduction, and any other item leads to the
// removal confirmation.
wxRadioBox* NewChoiceBox(wxPanel* page, int id, const wxString& caption,
                         const wxArrayString& items)
{
    // Two columns: both items stand side by side in one row.
    return new wxRadioBox(page, id, caption, wxDefaultPosition, wxDefaultSize, items, 2,
                          wxRA_SPECIFY_COLS, wxDefaultValidator, "radioBox");
}
} // namespace

void MainFrame::CreateChoicePage(wxWindow* parent, const PageFonts& fonts)
{
    m_choicePage = NewPagePanel(parent);

    // Install must be added first, because OnNext takes selection 0 as install and any other
    // selection as removal.
    wxArrayString actions;
    actions.Add(Text(ROW_ACTION_INSTALL));
    actions.Add(Text(ROW_ACTION_REMOVE));
    m_actionBox = NewChoiceBox(m_choicePage, ID_ACTION, Text(ROW_ACTION_CAPTION), actions);

    wxArrayString languages;
    // Dutch is item 0 and English is item 1, and SetSelection(1) below relies on that order.
    languages.Add(Text(ROW_LANGUAGE_DUTCH));
    languages.Add(Text(ROW_LANGUAGE_ENGLISH));
    m_languageBox = NewChoiceBox(m_choicePage, ID_LANGUAGE, Text(ROW_LANGUAGE_CAPTION), languages);
    // English, the language the frame starts in; raises no event, so OnLanguage does not run.
    m_languageBox->SetSelection(1);

    m_choiceTitle = NewTextLabelledAfter(m_choicePage, fonts.title, Text(ROW_CHOICE_TITLE));
    m_choiceText = NewTextLabelledAfter(m_choicePage, fonts.body, Text(ROW_CHOICE_TEXT));
    m_choiceHint = NewTextLabelledAfter(m_choicePage, fonts.body, Text(ROW_CHOICE_HINT));

    // Shown top to bottom as title, the two boxes, description, hint.
    m_choiceSizer = NewPageSizer(m_choicePage);
    // Spare height is split in six shares, two for the description and one for each other item:
    // with 60 spare pixels the description gets 20 and the rest get 10 each.
    m_choiceSizer->Add(m_choiceTitle, 1, wxALL, 2);
    m_choiceSizer->Add(m_actionBox, 1, wxGROW | wxALL, 5);
    m_choiceSizer->Add(m_languageBox, 1, wxGROW | wxALL, 5);
    m_choiceSizer->Add(m_choiceText, 2, wxALL, 2);
    m_choiceSizer->Add(m_choiceHint, 1, wxALL, 2);
    SetPageSizer(m_choicePage, m_choiceSizer);
}

void MainFrame::CreateIntroPage(wxWindow* parent, const PageFonts& fonts)
{
    m_introPage = NewPagePanel(parent);
    m_introTitle = NewTextLabelledAfter(m_introPage, fonts.title, Text(ROW_INTRO_TITLE));
    m_introText = NewTextLabelledAfter(m_introPage, fonts.body, Text(ROW_INTRO_TEXT));
    m_introHint = NewTextLabelledAfter(m_introPage, fonts.body, Text(ROW_INTRO_HINT));

    m_introSizer = NewPageSizer(m_introPage);
    m_introSizer->Add(m_introTitle, 0, wxALL, 5);
    m_introSizer->Add(m_introText, 4, wxALL, 5);
    m_introSizer->Add(m_introHint, 1, wxALL, 5);
    SetPageSizer(m_introPage, m_introSizer);
}

void MainFrame::CreateConfirmRemovePage(wxWindow* parent, const PageFonts& fonts)
{
    m_confirmRemovePage = NewPagePanel(parent);
    m_confirmRemoveTitle =
        NewTextLabelledAfter(m_confirmRemovePage, fonts.title, Text(ROW_CONFIRM_REMOVE_TITLE));
    m_confirmRemoveText =
        NewTextLabelledAfter(m_confirmRemovePage, fonts.body, Text(ROW_CONFIRM_REMOVE_TEXT));

    m_confirmRemoveSizer = NewPageSizer(m_confirmRemovePage);
    // The title takes four of the five spare shares: with 50 spare pixels, 40 go to the title and
    // 10 to the text.
    m_confirmRemoveSizer->Add(m_confirmRemoveTitle, 4, wxALL, 5);
    m_confirmRemoveSizer->Add(m_confirmRemoveText, 1, wxALL, 5);
    SetPageSizer(m_confirmRemovePage, m_confirmRemoveSizer);
}

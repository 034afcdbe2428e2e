// Language switching: every text that the wizard shows is fetched again in the chosen language.
#include "wizard/main_frame.h"

#include "resources/language_table.h"
#include "wizard/page_parts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Sets 45 texts and lays out 11 sizers, page by page. Not set again: the progress boxes'
// captions (no pointer is kept to them), the accept box's empty label, the Next labels that
// ShowPage sets for later states, and the contents of the folder field and the logs.
void MainFrame::OnLanguage(wxCommandEvent&)
{
    const int selection = m_languageBox->GetSelection();
    m_language = (selection >= 0 && selection < LANGUAGE_COUNT) ? selection : 0;

    m_choiceTitle->SetLabel(Text(ROW_CHOICE_TITLE));
    m_choiceText->SetLabel(Text(ROW_CHOICE_TEXT));
    m_choiceHint->SetLabel(Text(ROW_CHOICE_HINT));
    m_languageBox->SetString(0, Text(ROW_LANGUAGE_DUTCH));
    m_languageBox->SetString(1, Text(ROW_LANGUAGE_ENGLISH));
    m_languageBox->SetLabel(Text(ROW_LANGUAGE_CAPTION));
    m_actionBox->SetString(0, Text(ROW_ACTION_INSTALL));
    m_actionBox->SetString(1, Text(ROW_ACTION_REMOVE));
    m_actionBox->SetLabel(Text(ROW_ACTION_CAPTION));
    RelayoutPage(m_choiceSizer);

    m_introTitle->SetLabel(Text(ROW_INTRO_TITLE));
    m_introText->SetLabel(Text(ROW_INTRO_TEXT));
    m_introHint->SetLabel(Text(ROW_INTRO_HINT));
    SetTitle(Text(ROW_WINDOW_TITLE));
    RelayoutPage(m_introSizer);

    m_confirmRemoveTitle->SetLabel(Text(ROW_CONFIRM_REMOVE_TITLE));
    m_confirmRemoveText->SetLabel(Text(ROW_CONFIRM_REMOVE_TEXT));
    RelayoutPage(m_confirmRemoveSizer);

    m_licenceTitle->SetLabel(Text(ROW_LICENCE_TITLE));
    m_licenceIntro->SetLabel(Text(ROW_LICENCE_INTRO));
    m_licenceText->SetValue(Text(ROW_LICENCE_TEXT));
    m_acceptLabel->SetLabel(Text(ROW_ACCEPT_LABEL));
    m_acceptHint->SetLabel(Text(ROW_ACCEPT_HINT));
    RelayoutPage(m_licenceSizer);

    m_optionsTitle->SetLabel(Text(ROW_OPTIONS_TITLE));
    m_optionsHint->SetLabel(Text(ROW_OPTIONS_HINT));
    m_desktopCheck->SetLabel(Text(ROW_DESKTOP_SHORTCUT));
    m_startMenuCheck->SetLabel(Text(ROW_START_MENU_SHORTCUT));
    m_browseButton->SetLabel(Text(ROW_BROWSE));
    RelayoutPage(m_optionsSizer);

    m_installTitle->SetLabel(Text(ROW_INSTALL_TITLE));
    m_installText->SetLabel(Text(ROW_INSTALL_TEXT));
    RelayoutPage(m_installSizer);

    m_removeTitle->SetLabel(Text(ROW_REMOVE_TITLE));
    m_removeText->SetLabel(Text(ROW_REMOVE_TEXT));
    m_removeHint->SetLabel(Text(ROW_REMOVE_HINT));
    RelayoutPage(m_removeSizer);

    m_installDoneTitle->SetLabel(Text(ROW_INSTALL_DONE_TITLE));
    m_installDoneText->SetLabel(Text(ROW_INSTALL_DONE_TEXT));
    m_installDoneNote->SetLabel(Text(ROW_INSTALL_DONE_NOTE));
    m_installDoneHint->SetLabel(Text(ROW_INSTALL_DONE_HINT));
    RelayoutPage(m_installDoneSizer);

    m_notCompletedTitle->SetLabel(Text(ROW_NOT_COMPLETED_TITLE));
    m_notCompletedText->SetLabel(Text(ROW_NOT_COMPLETED_TEXT));
    m_notCompletedHint->SetLabel(Text(ROW_NOT_COMPLETED_HINT));
    RelayoutPage(m_notCompletedSizer);

    m_removeDoneTitle->SetLabel(Text(ROW_REMOVE_DONE_TITLE));
    m_removeDoneText->SetLabel(Text(ROW_REMOVE_DONE_TEXT));
    m_removeDoneHint->SetLabel(Text(ROW_REMOVE_DONE_HINT));
    RelayoutPage(m_removeDoneSizer);

    m_previousButton->SetLabel(Text(ROW_PREVIOUS));
    m_nextButton->SetLabel(Text(ROW_NEXT));
    m_cancelButton->SetLabel(Text(ROW_CANCEL));
    m_makerLabel->SetLabel(Text(ROW_MAKER_LABEL));
    m_buttonSizer->Layout();

    // The caption floats over the picture; no sizer places it.
    m_bannerCaption->SetLabel(Text(ROW_BANNER_CAPTION));
}

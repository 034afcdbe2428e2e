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

    m_choiceTitle->SetLabel(Text(49));
    m_choiceText->SetLabel(Text(48));
    m_choiceHint->SetLabel(Text(47));
    m_languageBox->SetString(0, Text(9));
    m_languageBox->SetString(1, Text(8));
    m_languageBox->SetLabel(Text(11));
    m_actionBox->SetString(0, Text(2));
    m_actionBox->SetString(1, Text(1));
    m_actionBox->SetLabel(Text(10));
    RelayoutPage(m_choiceSizer);

    m_introTitle->SetLabel(Text(46));
    m_introText->SetLabel(Text(45));
    m_introHint->SetLabel(Text(44));
    SetTitle(Text(43));
    RelayoutPage(m_introSizer);

    m_confirmRemoveTitle->SetLabel(Text(42));
    m_confirmRemoveText->SetLabel(Text(41));
    RelayoutPage(m_confirmRemoveSizer);

    m_licenceTitle->SetLabel(Text(40));
    m_licenceIntro->SetLabel(Text(39));
    m_licenceText->SetValue(Text(0));
    m_acceptLabel->SetLabel(Text(38));
    m_acceptHint->SetLabel(Text(37));
    RelayoutPage(m_licenceSizer);

    m_optionsTitle->SetLabel(Text(36));
    m_optionsHint->SetLabel(Text(35));
    m_desktopCheck->SetLabel(Text(34));
    m_startMenuCheck->SetLabel(Text(33));
    m_browseButton->SetLabel(Text(32));
    RelayoutPage(m_optionsSizer);

    m_installTitle->SetLabel(Text(31));
    m_installText->SetLabel(Text(30));
    RelayoutPage(m_installSizer);

    m_removeTitle->SetLabel(Text(29));
    m_removeText->SetLabel(Text(28));
    m_removeHint->SetLabel(Text(27));
    RelayoutPage(m_removeSizer);

    m_installDoneTitle->SetLabel(Text(26));
    m_installDoneText->SetLabel(Text(25));
    m_installDoneNote->SetLabel(Text(24));
    m_installDoneHint->SetLabel(Text(23));
    RelayoutPage(m_installDoneSizer);

    m_notCompletedTitle->SetLabel(Text(22));
    m_notCompletedText->SetLabel(Text(21));
    m_notCompletedHint->SetLabel(Text(20));
    RelayoutPage(m_notCompletedSizer);

    m_removeDoneTitle->SetLabel(Text(19));
    m_removeDoneText->SetLabel(Text(18));
    m_removeDoneHint->SetLabel(Text(17));
    RelayoutPage(m_removeDoneSizer);

    m_previousButton->SetLabel(Text(16));
    m_nextButton->SetLabel(Text(15));
    m_cancelButton->SetLabel(Text(14));
    m_makerLabel->SetLabel(Text(13));
    m_buttonSizer->Layout();

    // The caption floats over the picture; no sizer places it.
    m_bannerCaption->SetLabel(Text(12));
}

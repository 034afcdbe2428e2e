// The closing pages: install finished, install not completed (with the folder check's report),
// removal finished.
#include "wizard/main_frame.h"

#include "resources/language_table.h"
#include "wizard/page_parts.h"

#include <wx/textctrl.h>

// Builds the three closing pages. Each one makes a panel, creates its title and body texts already
// labelled, lists them top to bottom in a page sizer and hands that sizer to SetPageSizer, which
// fits each text's height to its wrapped label before fitting the panel. The navigation shows the
// install-done page, the not-completed page (for two states) and the remove-done page, and Next on
// any of them closes the frame. The proportions given to Add only divide the height left over,
// because the page sizer's minimum is the sum of its items' minimums. Each page member must be set
// before CreatePageRow adds it to the page row.
void MainFrame::CreateInstallDonePage(wxWindow* parent, const PageFonts& fonts)
{
    m_installDonePage = NewPagePanel(parent);
    m_installDoneTitle =
        NewTextLabelledAtCreation(m_installDonePage, fonts.title, Text(ROW_INSTALL_DONE_TITLE));
    m_installDoneText =
        NewTextLabelledAtCreation(m_installDonePage, fonts.body, Text(ROW_INSTALL_DONE_TEXT));
    m_installDoneNote =
        NewTextLabelledAtCreation(m_installDonePage, fonts.body, Text(ROW_INSTALL_DONE_NOTE));
    m_installDoneHint =
        NewTextLabelledAtCreation(m_installDonePage, fonts.body, Text(ROW_INSTALL_DONE_HINT));

    m_installDoneSizer = NewPageSizer(m_installDonePage);
    m_installDoneSizer->Add(m_installDoneTitle, 0, wxALL, 5);
    m_installDoneSizer->Add(m_installDoneText, 1, wxALL, 5);
    // Only the text and the note share spare height, 1 to 2: with 30 spare pixels the text gets 10
    // and the note 20, while the title and hint keep their minimums.
    m_installDoneSizer->Add(m_installDoneNote, 2, wxALL, 5);
    m_installDoneSizer->Add(m_installDoneHint, 0, wxALL, 5);
    SetPageSizer(m_installDonePage, m_installDoneSizer);
}

void MainFrame::CreateNotCompletedPage(wxWindow* parent, const PageFonts& fonts)
{
    m_notCompletedPage = NewPagePanel(parent);
    m_notCompletedTitle =
        NewTextLabelledAtCreation(m_notCompletedPage, fonts.title, Text(ROW_NOT_COMPLETED_TITLE));
    m_notCompletedText =
        NewTextLabelledAtCreation(m_notCompletedPage, fonts.body, Text(ROW_NOT_COMPLETED_TEXT));
    m_notCompletedHint =
        NewTextLabelledAtCreation(m_notCompletedPage, fonts.body, Text(ROW_NOT_COMPLETED_HINT));

    // Filled only by the folder check; keeps the toolkit's default background.
    m_checkReport = new wxTextCtrl(m_notCompletedPage, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   PAGE_TEXT_SIZE, wxTE_MULTILINE, wxDefaultValidator, "text");
    m_checkReport->SetFont(fonts.log);
    m_checkReport->SetEditable(false);

    // The report, created last, stands right under the title.
    m_notCompletedSizer = NewPageSizer(m_notCompletedPage);
    // Title, report and description each take a third of any spare height; the hint takes none.
    m_notCompletedSizer->Add(m_notCompletedTitle, 1, wxALL, 5);
    m_notCompletedSizer->Add(m_checkReport, 1, wxALL, 5);
    m_notCompletedSizer->Add(m_notCompletedText, 1, wxALL, 5);
    m_notCompletedSizer->Add(m_notCompletedHint, 0, wxALL, 5);
    SetPageSizer(m_notCompletedPage, m_notCompletedSizer);
}

void MainFrame::CreateRemoveDonePage(wxWindow* parent, const PageFonts& fonts)
{
    m_removeDonePage = NewPagePanel(parent);
    m_removeDoneTitle =
        NewTextLabelledAtCreation(m_removeDonePage, fonts.title, Text(ROW_REMOVE_DONE_TITLE));
    m_removeDoneText =
        NewTextLabelledAtCreation(m_removeDonePage, fonts.body, Text(ROW_REMOVE_DONE_TEXT));
    m_removeDoneHint =
        NewTextLabelledAtCreation(m_removeDonePage, fonts.body, Text(ROW_REMOVE_DONE_HINT));

    m_removeDoneSizer = NewPageSizer(m_removeDonePage);
    // Spare height goes 2 to 4 between title and text: with 60 spare pixels the title gets 20 and
    // the text 40, and the hint stays at its minimum.
    m_removeDoneSizer->Add(m_removeDoneTitle, 2, wxALL, 5);
    m_removeDoneSizer->Add(m_removeDoneText, 4, wxALL, 5);
    m_removeDoneSizer->Add(m_removeDoneHint, 0, wxALL, 5);
    SetPageSizer(m_removeDonePage, m_removeDoneSizer);
}

// The wizard's one window: its pages, the button row, the page state and the language.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>

#include <initializer_list>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxFont;
class wxGauge;
class wxPanel;
class wxRadioBox;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

struct PageFonts;

// The wizard's position; each value names the page that ShowPage makes visible.
// 11 has no name and is handled like STATE_NOT_COMPLETED.
enum PageState
{
    STATE_CHOICE = 1,
    STATE_INSTALL_INTRO = 2,
    STATE_CONFIRM_REMOVE = 3,
    STATE_LICENCE = 4,
    STATE_OPTIONS = 5,
    STATE_INSTALLING = 6,
    STATE_REMOVING = 7,
    STATE_INSTALL_DONE = 8,
    STATE_NOT_COMPLETED = 9,
    STATE_REMOVE_DONE = 10
};

// Window identifiers; every other window has wxID_ANY.
enum
{
    ID_NEXT = 1,
    ID_CANCEL = 2,
    ID_PREVIOUS = 3,
    ID_ACCEPT = 4,
    ID_BROWSE = 5,
    ID_DESKTOP_SHORTCUT = 6,
    ID_STARTMENU_SHORTCUT = 7,
    ID_LANGUAGE = 14,
    ID_ACTION = 15
};

class MainFrame : public wxFrame
{
public:
    MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    virtual ~MainFrame();

    void CreatePages(wxWindow* parent, bool callFit, bool setSizer);
    void ShowPage(int state);

    void OnNext(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnLanguage(wxCommandEvent& event);

    // Install steps and the check that has to pass before them.
    bool CheckInstallFolders();
    void MakeProductFolder();
    void WriteApplicationImage();
    void CreateDesktopShortcut();
    void CreateStartMenuShortcut();

    // Removal steps.
    void RemoveInstalledFiles();
    void RemoveProductFolder();
    void RemoveDesktopShortcut();
    void RemoveStartMenuShortcut();

    wxString GetSpecialFolderPath(int csidl);

    // The window's parts. The toolkit's window tree owns all of them; the frame deletes none.
    wxStaticText* m_introTitle;
    wxStaticText* m_introText;
    wxStaticText* m_introHint;
    wxPanel* m_introPage;
    wxStaticBoxSizer* m_introSizer;
    wxStaticText* m_makerLabel;
    wxStaticBoxSizer* m_buttonSizer;
    wxButton* m_nextButton;
    wxButton* m_cancelButton;
    wxButton* m_previousButton;
    wxCheckBox* m_acceptCheck;
    wxPanel* m_licencePage;
    wxStaticText* m_licenceTitle;
    wxStaticText* m_licenceIntro;
    wxStaticText* m_acceptLabel;
    wxStaticText* m_acceptHint;
    wxTextCtrl* m_licenceText;
    wxStaticBoxSizer* m_licenceSizer;
    wxButton* m_browseButton;
    wxTextCtrl* m_folderText;
    wxPanel* m_optionsPage;
    wxCheckBox* m_desktopCheck;
    wxCheckBox* m_startMenuCheck;
    wxStaticText* m_optionsTitle;
    wxStaticText* m_optionsHint;
    wxStaticBoxSizer* m_optionsSizer;
    wxPanel* m_installDonePage;
    wxStaticText* m_installDoneTitle;
    wxStaticText* m_installDoneText;
    wxStaticText* m_installDoneNote;
    wxStaticText* m_installDoneHint;
    wxStaticBoxSizer* m_installDoneSizer;
    wxTextCtrl* m_installLog;
    wxPanel* m_installPage;
    wxGauge* m_installGauge;
    wxStaticText* m_installTitle;
    wxStaticText* m_installText;
    wxStaticBoxSizer* m_installSizer;
    wxTextCtrl* m_checkReport;
    wxPanel* m_notCompletedPage;
    wxStaticText* m_notCompletedTitle;
    wxStaticText* m_notCompletedText;
    wxStaticText* m_notCompletedHint;
    wxStaticBoxSizer* m_notCompletedSizer;
    wxPanel* m_choicePage;
    wxStaticText* m_choiceTitle;
    wxStaticText* m_choiceText;
    wxStaticText* m_choiceHint;
    wxStaticBoxSizer* m_choiceSizer;
    wxRadioBox* m_languageBox;
    wxRadioBox* m_actionBox;
    wxPanel* m_removePage;
    wxGauge* m_removeGauge;
    wxTextCtrl* m_removeLog;
    wxStaticText* m_removeTitle;
    wxStaticText* m_removeText;
    wxStaticText* m_removeHint;
    wxStaticBoxSizer* m_removeSizer;
    wxPanel* m_confirmRemovePage;
    wxStaticText* m_confirmRemoveTitle;
    wxStaticText* m_confirmRemoveText;
    wxStaticBoxSizer* m_confirmRemoveSizer;
    wxPanel* m_removeDonePage;
    wxStaticText* m_removeDoneTitle;
    wxStaticText* m_removeDoneText;
    wxStaticText* m_removeDoneHint;
    wxStaticBoxSizer* m_removeDoneSizer;
    wxStaticBoxSizer* m_bannerSizer;
    wxStaticText* m_bannerCaption;
    wxBoxSizer* m_pageSizer;
    int m_state;
    int m_language;
    // False once an install run failed to make the product folder or to put the file in place.
    bool m_installComplete;

private:
    // The text of a language-table row in the current language, fetched when it is set.
    wxString Text(int row) const;

    // The stretches of CreatePages, in the order in which it runs them.
    void CreateBanner(wxWindow* parent);
    void CreateChoicePage(wxWindow* parent, const PageFonts& fonts);
    void CreateIntroPage(wxWindow* parent, const PageFonts& fonts);
    void CreateConfirmRemovePage(wxWindow* parent, const PageFonts& fonts);
    void CreateLicencePage(wxWindow* parent, const PageFonts& fonts);
    void CreateOptionsPage(wxWindow* parent, const PageFonts& fonts);
    void CreateInstallPage(wxWindow* parent, const PageFonts& fonts);
    void CreateRemovePage(wxWindow* parent, const PageFonts& fonts);
    void CreateInstallDonePage(wxWindow* parent, const PageFonts& fonts);
    void CreateNotCompletedPage(wxWindow* parent, const PageFonts& fonts);
    void CreateRemoveDonePage(wxWindow* parent, const PageFonts& fonts);
    wxPanel* CreateButtonRow(wxWindow* parent);
    void KeepWidestLabelWidth(wxButton* button, std::initializer_list<int> rows);
    void CreatePageRow();
    void HideAllPagesButIntro();
    void SetOuterSizers(wxWindow* parent, wxPanel* buttonPanel, bool callFit, bool setSizer);

    // What entering a progress state runs, after its page is shown.
    void RunInstall();
    void RunRemoval();

    wxDECLARE_EVENT_TABLE();
};

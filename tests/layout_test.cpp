// The layout: every page fits the page row it shares with the banner.
#include "wizard_fixture.h"

#include <wx/sizer.h>
#include <wx/arrstr.h>

#include <algorithm>
#include <wx/stattext.h>

// A page taller than the row spills over the button row: this toolkit never sizes a window below
// its best size inside a sizer's minimum, unlike the one the layout was drawn for.
TEST_F(WizardTest, EveryPageFitsThePageRowInBothLanguages)
{
    const char* const names[] = {"choice",     "intro",   "confirm removal", "licence",
                                 "options",    "install", "removal",         "install done",
                                 "not completed", "removal done"};
    const int rowHeight = frame->m_pageSizer->GetSize().y;
    ASSERT_GT(rowHeight, 0);
    for (int language : {ENGLISH, DUTCH})
    {
        ChooseLanguage(language);
        const std::vector<wxPanel*> pages = AllPages();
        for (std::size_t i = 0; i < pages.size(); ++i)
            EXPECT_LE(pages[i]->GetBestSize().y, rowHeight)
                << names[i] << " page, language " << language;
    }
}

// A text given a small share of its page's height loses its further lines: on every page, in both
// languages, each text gets the height of its wrapped label and stays inside its page.
TEST_F(WizardTest, EveryTextOnEveryPageIsShownWhole)
{
    for (int language : {ENGLISH, DUTCH})
    {
        ChooseLanguage(language);
        for (int state = STATE_CHOICE; state <= STATE_REMOVE_DONE; ++state)
        {
            frame->ShowPage(state);
            frame->Layout();
            wxPanel* page = VisiblePages().at(0);
            for (wxWindow* child : page->GetChildren())
            {
                wxStaticText* text = dynamic_cast<wxStaticText*>(child);
                if (!text)
                    continue;
                SCOPED_TRACE(testing::Message() << "state " << state << ", language " << language
                                                << ": " << text->GetLabel());
                const int lineHeight = text->GetTextExtent("Ag").y;
                const bool wraps = text->GetTextExtent(text->GetLabel()).x > text->GetSize().x;
                EXPECT_GE(text->GetSize().y, wraps ? 2 * lineHeight : lineHeight);
                EXPECT_GE(text->GetSize().y, text->GetMinSize().y);
                EXPECT_LE(text->GetRect().GetBottom(), page->GetClientSize().y);
            }
        }
    }
}

// The button row is fitted once: a longer label later ("Installeren", "Beeindigen") must not take
// the maker label's width, or it wraps and its last line is cut off. Each language walks the pages
// in a window of its own, since Cancel stays hidden once the progress pages are reached.
TEST_F(WizardTest, MakerLabelKeepsItsThreeLinesOnEveryPageInBothLanguages)
{
    for (int language : {ENGLISH, DUTCH})
    {
        frame->Destroy();
        frame = new MainFrame("Dovrel", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
        frame->Show(); // the native buttons report their real widths once shown
        ChooseLanguage(language);
        int widestLine = 0;
        for (const wxString& line : wxSplit(frame->m_makerLabel->GetLabel(), '\n', '\0'))
            widestLine = std::max(widestLine, frame->m_makerLabel->GetTextExtent(line).x);
        const int lineHeight = frame->m_makerLabel->GetTextExtent("Ag").y;
        for (int state = STATE_CHOICE; state <= STATE_REMOVE_DONE; ++state)
        {
            SCOPED_TRACE(testing::Message() << "state " << state << ", language " << language);
            frame->ShowPage(state);
            wxYield();
            EXPECT_GE(frame->m_makerLabel->GetSize().x, widestLine);
            EXPECT_GE(frame->m_makerLabel->GetSize().y, 3 * lineHeight);
        }
    }
}

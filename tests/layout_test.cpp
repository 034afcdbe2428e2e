// The layout: every page fits the page row it shares with the banner.
#include "wizard_fixture.h"

#include <wx/sizer.h>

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

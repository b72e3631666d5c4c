#pragma once

// The viewer's three rows of drawn buttons. They know how they look; the viewer says what they do.

#include "help/viewer/drawn_button.h"

namespace zmr {

class Layout;

/// The pages of the list column, in the order of their tabs.
enum class HelpTab { Contents, Index, Search };

class NavigationBar : public QWidget {
public:
    explicit NavigationBar(QWidget* window);
    void Place(Layout& layout) const;

    void PaintBack(bool active) const;
    void PaintNext(bool active) const;
    void PaintHistory(bool active) const;
    void PaintHome() const;
    void PaintPrint(bool offered) const;

    DrawnButton* const BtnBack;
    DrawnButton* const BtnNext;
    DrawnButton* const BtnHome;
    DrawnButton* const BtnPrint;
    DrawnButton* const BtnHistory;

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct TabButtons {
    explicit TabButtons(QWidget* window);
    void Place(Layout& layout) const;

    void PaintContents(bool selected, const QImage& iconCategory) const;
    void PaintIndex(bool selected) const;
    void PaintSearch(bool selected) const;

    DrawnButton* const BtnContents;
    DrawnButton* const BtnIndex;
    DrawnButton* const BtnSearch;
};

struct ListTools {
    explicit ListTools(QWidget* window);
    void Place(Layout& layout) const;

    /// Collapse and Expand make sense only for the contents.
    void OfferChapterTools(bool offered) const;

    DrawnButton* const BtnSmaller;
    DrawnButton* const BtnLarger;
    DrawnButton* const BtnUp;
    DrawnButton* const BtnDown;
    DrawnButton* const BtnCollapse;
    DrawnButton* const BtnExpand;
};

} // namespace zmr

// Controls that hold others: panels, group boxes, and page controls with their pages.
// Hiding or disabling a container hides or disables everything inside it.
#pragma once

#include <vector>

#include "platform/control.h"

enum class Bevel { none, raised, lowered, single_border };

// A panel shows its caption centred behind its children; a click on its free area runs its
// click handler, so a panel can serve as a button.
class Panel : public Control {
  public:
    Panel(Form& form, Control* parent, std::string name, ControlKind kind = ControlKind::panel);
    void set_caption(const std::string& caption) override;
    // `width` counts for a raised bevel only; the others are one pixel.
    void set_bevel(Bevel bevel, int width = 1);
    Fl_Group* container() const override;
};

// A frame with its caption on the top edge.
class GroupBox : public Panel {
  public:
    GroupBox(Form& form, Control* parent, std::string name);
};

class TabSheet;

// A page control: tabs, one page shown at a time. When the user picks a tab, `on_changing`
// runs first and may refuse the change, then `on_change` runs after it; a page set by code
// fires neither.
class PageControl : public Control {
  public:
    PageControl(Form& form, Control* parent, std::string name);

    int page_count() const { return static_cast<int>(pages_.size()); }
    TabSheet& page(int index) const { return *pages_.at(index); }
    int active_page_index() const;
    TabSheet* active_page() const;
    void set_active_page(const TabSheet& page);
    void set_active_page_index(int index);

    void bind(Handler handler) override { on_change = std::move(handler); }
    std::function<void(Component& sender, bool& allow)> on_changing;
    Handler on_change;

    Fl_Group* container() const override;
    void add_page(TabSheet& page);
    void remove_page(TabSheet& page);
    // The user's tab choice, with both events; for the toolkit's tab row and for tests.
    bool user_selects(int index);

  private:
    std::vector<TabSheet*> pages_;
};

// One page of a page control; its caption is the tab's text. Bounds are those of the page
// control's client area and are kept by the page control.
class TabSheet : public Panel {
  public:
    TabSheet(Form& form, PageControl& owner, std::string name);
    ~TabSheet() override;
    void set_caption(const std::string& caption) override;
    void set_bounds(const Bounds& bounds) override;

  private:
    PageControl* owner_;
};

/*
 * Pairs each container control with a toolkit group that draws it and catches its mouse events.
 * The widgets find their control through user_data(), which set_widget() fills in, and hand clicks
 * and tab choices back to it. A tab choice passes from the tab row to the page control, which asks
 * its handler, switches the page and then reports the change. Pages enter themselves in their
 * owner's list when built and leave it when destroyed, so the page control must outlive them.
 */
#include "platform/containers.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Tabs.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/toolkit_text.h"

namespace {

constexpr int TAB_HEIGHT = 22;  // the page's client area starts below the tab row
constexpr int PAGE_MARGIN = 2;

// Serves panels, group boxes and tab pages alike. `framed_` selects the group box look; the other
// kinds use the toolkit's box or the wide bevel.
class PanelWidget : public Fl_Group {
  public:
    explicit PanelWidget(bool framed) : Fl_Group(0, 0, 1, 1), framed_(framed) {
        resizable(nullptr);  // children keep their size and move with the panel
        clip_children(1);
        align(framed ? FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE : FL_ALIGN_CENTER | FL_ALIGN_INSIDE);
    }

    // A press on the panel's free area belongs to the panel, never to what lies beneath it.
    int handle(int event) override {
        // Children get the event first. Taking the press is what makes the toolkit send the
        // matching release here, and a release outside the panel runs no click.
        if (const int used = Fl_Group::handle(event)) return used;
        if (event == FL_PUSH) return 1;
        if (event == FL_RELEASE && Fl::event_inside(this)) {
            static_cast<Control*>(user_data())->click();
            return 1;
        }
        return 0;
    }

    // A bevel wider than the toolkit's boxes: light edges top and left, dark ones bottom and
    // right, `bevel_width` pixels deep.
    int bevel_width = 0;

    void draw() override {
        if (!framed_ && bevel_width > 1) {
            // When only children are damaged the background stays, since repainting it would wipe
            // out children that are not drawn again.
            if (damage() & ~FL_DAMAGE_CHILD) draw_wide_bevel();
            draw_children();
            return;
        }
        if (!framed_) {
            Fl_Group::draw();
            return;
        }
        if (damage() & ~FL_DAMAGE_CHILD) {
            fl_color(color());
            fl_rectf(x(), y(), w(), h());
            // The frame's top line runs through the middle of the caption: with a label size of 12
            // it lies 6 pixels down and the frame is 6 pixels shorter than the widget.
            const int top = y() + labelsize() / 2;
            fl_draw_box(FL_ENGRAVED_FRAME, x(), top, w(), h() - (top - y()), color());
            if (label() && *label()) {
                fl_font(labelfont(), labelsize());
                const int width = static_cast<int>(fl_width(label())) + 4;
                // A patch of background breaks the frame line behind the caption, with 2 pixels to
                // spare on either side of the text.
                fl_color(color());
                fl_rectf(x() + 8, y(), width, labelsize() + 2);
                fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
                fl_draw(label(), x() + 10, y(), width, labelsize() + 2, FL_ALIGN_LEFT);
            }
        }
        draw_children();
    }

  private:
    void draw_wide_bevel() {
        fl_color(color());
        fl_rectf(x(), y(), w(), h());
        // Each pass draws one ring, a pixel further in. The dark lines come second and so own the
        // top right and bottom left corners.
        for (int i = 0; i < bevel_width; ++i) {
            fl_color(FL_WHITE);
            fl_xyline(x() + i, y() + i, x() + w() - 1 - i);
            fl_yxline(x() + i, y() + i, y() + h() - 1 - i);
            fl_color(fl_darker(color()));
            fl_xyline(x() + i, y() + h() - 1 - i, x() + w() - 1 - i);
            fl_yxline(x() + w() - 1 - i, y() + i, y() + h() - 1 - i);
        }
    }

    bool framed_;
};

class TabsWidget : public Fl_Tabs {
  public:
    TabsWidget() : Fl_Tabs(0, 0, 1, 1) { visible_focus(0); }

    int handle(int event) override {
        // The release is caught before the toolkit switches the page by itself, because
        // on_changing may still refuse. The pressed tab is cleared and the row redrawn in either
        // case.
        if (event == FL_RELEASE) {
            Fl_Widget* chosen = which(Fl::event_x(), Fl::event_y());
            if (chosen && chosen != value()) {
                push(nullptr);
                auto& control = *static_cast<PageControl*>(user_data());
                for (int i = 0; i < control.page_count(); ++i)
                    if (control.page(i).widget() == chosen) control.user_selects(i);
                redraw();
                return 1;
            }
        }
        return Fl_Tabs::handle(event);
    }
};

}  // namespace

Panel::Panel(Form& form, Control* parent, std::string name, ControlKind kind)
    : Control(form, parent, std::move(name), kind) {
    auto* group = new PanelWidget(kind == ControlKind::group_box);
    // A new toolkit group makes itself the current one and would adopt widgets created later;
    // end() stops that, and set_widget() adds children explicitly.
    group->end();
    group->box(kind == ControlKind::panel ? FL_THIN_UP_BOX : FL_FLAT_BOX);
    set_widget(group);
}

void Panel::set_caption(const std::string& caption) {
    if (caption == caption_) return;
    Control::set_caption(caption);
    // The converted text is a temporary, so the widget must keep a copy.
    widget()->copy_label(toolkit_label(caption).c_str());
    widget()->redraw();
}

void Panel::set_bevel(Bevel bevel, int width) {
    // Indexed by the value of Bevel, so the order must match that enum.
    constexpr Fl_Boxtype BOXES[] = {FL_FLAT_BOX, FL_THIN_UP_BOX, FL_THIN_DOWN_BOX, FL_BORDER_BOX};
    widget()->box(BOXES[static_cast<int>(bevel)]);
    // Zero for the other bevels clears the width left by an earlier raised one.
    static_cast<PanelWidget*>(widget())->bevel_width = bevel == Bevel::raised ? width : 0;
    widget()->redraw();
}

Fl_Group* Panel::container() const {
    return static_cast<Fl_Group*>(widget());
}

GroupBox::GroupBox(Form& form, Control* parent, std::string name)
    : Panel(form, parent, std::move(name), ControlKind::group_box) {}

PageControl::PageControl(Form& form, Control* parent, std::string name)
    : Control(form, parent, std::move(name), ControlKind::page_control) {
    auto* tabs = new TabsWidget;
    tabs->end();
    tabs->resizable(nullptr);
    set_widget(tabs);
}

Fl_Group* PageControl::container() const {
    return static_cast<Fl_Group*>(widget());
}

void PageControl::add_page(TabSheet& page) {
    pages_.push_back(&page);
    // The toolkit treats the visible child as the chosen tab, so only the first page added stays
    // shown.
    if (pages_.size() > 1) page.widget()->hide();
}

void PageControl::remove_page(TabSheet& page) {
    std::erase(pages_, &page);
}

int PageControl::active_page_index() const {
    // The toolkit's value is the one record of the current page; no index is stored that could
    // drift from it. Without pages the result is -1.
    const Fl_Widget* shown = static_cast<Fl_Tabs*>(widget())->value();
    for (int i = 0; i < page_count(); ++i)
        if (pages_[i]->widget() == shown) return i;
    return -1;
}

TabSheet* PageControl::active_page() const {
    const int index = active_page_index();
    return index < 0 ? nullptr : pages_[index];
}

void PageControl::set_active_page(const TabSheet& page) {
    static_cast<Fl_Tabs*>(widget())->value(page.widget());
}

void PageControl::set_active_page_index(int index) {
    if (index >= 0 && index < page_count()) set_active_page(*pages_[index]);
}

bool PageControl::user_selects(int index) {
    if (index < 0 || index >= page_count() || index == active_page_index()) return false;
    bool allow = true;
    if (on_changing) {
        // The handler is copied because it may replace on_changing while it runs. `allow` is
        // captured by reference and read straight after fire(), so the handler has to finish
        // within that call.
        const auto handler = on_changing;
        fire([&](Component& sender) { handler(sender, allow); });
    }
    if (!allow) return false;
    set_active_page_index(index);
    fire(on_change);
    return true;
}

TabSheet::TabSheet(Form& form, PageControl& owner, std::string name)
    : Panel(form, &owner, std::move(name), ControlKind::tab_sheet), owner_(&owner) {
    widget()->box(FL_FLAT_BOX);
    // Without FL_ALIGN_INSIDE the page does not print its caption over its own area as a panel
    // does; the tab row shows it.
    widget()->align(FL_ALIGN_TOP | FL_ALIGN_CLIP);
    owner.add_page(*this);
}

TabSheet::~TabSheet() {
    owner_->remove_page(*this);
}

void TabSheet::set_caption(const std::string& caption) {
    if (caption == caption_) return;
    Panel::set_caption(caption);
    // The tab's text is drawn by the owner, so redrawing the page alone would leave the old
    // caption.
    owner_->widget()->redraw();
}

void TabSheet::set_bounds(const Bounds&) {
    // The argument is ignored, and the owner's bounds must be set before this call. An owner of
    // 281 by 200 gives a page at (2, 22) of 277 by 176.
    const Bounds& outer = owner_->bounds();
    Panel::set_bounds({PAGE_MARGIN, TAB_HEIGHT, outer.width - 2 * PAGE_MARGIN,
                       outer.height - TAB_HEIGHT - PAGE_MARGIN});
}

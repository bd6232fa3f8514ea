// Forms are declared from tables: one row per control (name, kind, parent, bounds, caption,
// handler, tag) and one row per menu item (name, parent menu, caption, shortcut, handler, tag).
// The handlers are member functions of the form's own class; a family of controls that differ
// by one number shares a handler, which reads the number from the sender's tag.
#pragma once

#include <span>

#include "platform/form.h"

template <class F>
using FormHandler = void (F::*)(Component& sender);

template <class F>
struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* parent;  // "" for the client area
    Bounds bounds;
    const char* caption = "";
    FormHandler<F> handler = nullptr;
    int tag = 0;
};

template <class F>
struct MenuRow {
    const char* name;
    const char* parent;   // "" for a menu of the bar
    const char* caption;  // "-" for a separator
    const char* shortcut = "";
    FormHandler<F> handler = nullptr;
    int tag = 0;
};

template <class F>
void declare_controls(F& form, std::span<const ControlRow<F>> rows) {
    for (const auto& row : rows) {
        Control& control = form.add(row.kind, row.name, row.parent, row.bounds, row.caption);
        control.tag = row.tag;
        if (row.handler)
            control.bind(
                [&form, handler = row.handler](Component& sender) { (form.*handler)(sender); });
    }
}

template <class F>
void declare_menu(F& form, std::span<const MenuRow<F>> rows) {
    for (const auto& row : rows) {
        MenuItem& item = form.menu().add(row.name, row.parent, row.caption, row.shortcut);
        item.tag = row.tag;
        if (row.handler)
            item.on_click = [&form, handler = row.handler](Component& sender) {
                (form.*handler)(sender);
            };
    }
}

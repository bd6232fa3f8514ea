// Labels, edit boxes, buttons (with or without a glyph), speed buttons and radio buttons.
#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "platform/control.h"

class Fl_Image;
class Fl_RGB_Image;

enum class Alignment { left, right, centre };

// A label paints its own background and, like the original ones, sizes itself to its text
// unless told not to: a right-aligned label keeps the right edge it was placed with, the others
// their left one. A label that wraps its words keeps its width. A label of fixed size shows
// its text from its top edge; a transparent one shows what lies beneath it around its text.
class Label : public Control {
  public:
    Label(Form& form, Control* parent, std::string name);
    void set_caption(const std::string& caption) override;
    void set_bounds(const Bounds& bounds) override;

    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);
    void set_auto_size(bool auto_size);
    void set_word_wrap(bool word_wrap);
    void set_transparent(bool transparent);

  private:
    void apply_font() override;
    void apply_alignment();
    void fit();

    Bounds placed_;
    Alignment alignment_ = Alignment::left;
    bool auto_size_ = true;
    bool word_wrap_ = false;
    bool transparent_ = false;
};

class Edit : public Control {
  public:
    Edit(Form& form, Control* parent, std::string name);
    std::string text() const;
    void set_text(const std::string& text);
    // The layout's handler runs when the user changes the text.
    void bind(Handler handler) override { on_change = std::move(handler); }
    Handler on_change;

  private:
    void apply_font() override;
};

class Button : public Control {
  public:
    // A speed button is flat and usually shows only its glyph.
    Button(Form& form, Control* parent, std::string name, bool speed);
    ~Button() override;
    void set_caption(const std::string& caption) override;
    // A disabled button shows its glyph greyed.
    void set_glyph(const Bitmap& glyph);
    const Bitmap& glyph() const { return glyph_; }

  private:
    Bitmap glyph_;
    std::unique_ptr<Fl_RGB_Image> image_;
    std::unique_ptr<Fl_Image> greyed_;
};

// Radio buttons with the same parent form one group: checking one unchecks the others.
class RadioButton : public Control {
  public:
    RadioButton(Form& form, Control* parent, std::string name);
    void set_caption(const std::string& caption) override;
    bool checked() const;
    void set_checked(bool checked);
};

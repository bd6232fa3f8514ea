/*
 * Builds and paints the full-screen window behind the installer's dialogs. The constructor lays
 * out the controls with a default logo, and Apply later replaces colours, texts and, when the
 * package has one, the logo. Apply stores the colour choices in public fields that FormPaint reads
 * at each paint, so a change shows only after a repaint. FormResize moves the lower labels with
 * the window's height, and the resize hook then repaints.
 */
#include "installer/backdrop_form.h"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <tuple>

#include "installer/ins_file.h"
#include "installer/plain_text.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/bitmap_scale.h"
#include "platform/form_layout.h"
#include "platform/image_control.h"
#include "platform/window_placement.h"

namespace installer {

namespace {

constexpr Colour kNavy = rgb(0, 0, 0x80);
constexpr Colour kGrey = rgb(0x80, 0x80, 0x80);
constexpr int kGradientSteps = 256;
// 256 bands of 2 pixels reach exactly 512, so a taller client needs 3, which reach 768. Below that
// the form's plain colour stays.
constexpr int kTallClient = 512;  // above it the bands are 3 pixels high, else 2

// Titre2 lies 2 pixels right of and below Titre1 and carries the same text, which makes it the
// shadow.
constexpr ControlRow<BackdropForm> kControls[] = {
    {"Image1", ControlKind::image, "", {12, 14, 64, 64}},
    {"Titre2", ControlKind::label, "", {86, 16, 0, 24}},
    {"Titre1", ControlKind::label, "", {84, 14, 0, 24}},
    {"Comm1", ControlKind::label, "", {84, 50, 425, 117}},
    {"Cp", ControlKind::label, "", {28, 308, 477, 21}},
    {"Comm2", ControlKind::label, "", {28, 336, 477, 43}},
};

TextFont Arial(int pixels, bool italic = false) {
    TextFont font;
    font.name = "Arial";
    font.pixels = pixels;
    font.bold = true;
    font.italic = italic;
    return font;
}

// A logo comes as the bytes of a file whose kind its extension tells.
Bitmap LoadLogo(const std::string& name, const std::string& bytes) {
    // Lowered first, so "LOGO.BMP" is accepted as well.
    const std::string extension = LowerAscii(std::filesystem::path(name).extension().string());
    if (extension != ".bmp") {
        throw std::runtime_error("Unknown picture file extension (" + extension + ")");
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvor-logo-XXXXXX").string();
    // mkstemp creates the file and writes its unique name over the X's in place, so pattern names
    // the real file from here on.
    const int handle = mkstemp(pattern.data());
    if (handle < 0) throw std::runtime_error("Cannot open file " + name);
    // Only the name is needed: the stream below opens the file again by it.
    close(handle);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load_bmp reads it.
    std::ofstream(pattern, std::ios::binary) << bytes;
    try {
        Bitmap logo = Bitmap::load_bmp(pattern);
        std::filesystem::remove(pattern);
        return logo;
    } catch (...) {
        // The temporary file goes on failure too, and the caller still gets the loader's
        // exception.
        std::filesystem::remove(pattern);
        throw;
    }
}

}  // namespace

BackdropForm::BackdropForm() : Form("Form1", 537, 383) {
    set_colour(kNavy);
    declare_controls<BackdropForm>(*this, std::span(kControls));
    get<Image>("Image1").set_picture(stretched(DefaultLogo(), 64, 64));
    struct LabelLook {
        const char* name;
        TextFont font;
        bool fixed;
        bool wrap;
        Alignment alignment;
    };
    const LabelLook looks[] = {
        {"Titre2", Arial(21, true), false, false, Alignment::left},
        {"Titre1", Arial(21, true), false, false, Alignment::left},
        {"Comm1", Arial(13), true, true, Alignment::left},
        {"Cp", Arial(13), true, false, Alignment::centre},
        {"Comm2", Arial(11), true, true, Alignment::centre},
    };
    for (const LabelLook& look : looks) {
        auto& label = get<Label>(look.name);
        label.set_transparent(true);
        // A label that is not fixed sizes itself to its caption, which is why the titles have
        // width 0 in kControls.
        label.set_auto_size(!look.fixed);
        label.set_word_wrap(look.wrap);
        label.set_alignment(look.alignment);
        label.set_font(look.font);
    }
    // Done after the loop, which would otherwise replace the grey font with the one from the
    // table.
    TextFont shadow = get<Label>("Titre2").font();
    shadow.colour = kGrey;
    get<Label>("Titre2").set_font(shadow);
    on_paint = [this](Component& sender) { FormPaint(sender); };
    // The bands depend on the height, so a new size paints the gradient again.
    on_resize = [this](Component& sender) {
        FormResize(sender);
        paint();
    };
}

void BackdropForm::Apply(const Backdrop& backdrop) {
    BackgroundColor = backdrop.background_color;
    PaintGradient = backdrop.paint_gradient;
    GradientRed = backdrop.gradient_red;
    GradientGreen = backdrop.gradient_green;
    GradientBlue = backdrop.gradient_blue;
    set_colour(BackgroundColor);
    // Without a logo name the picture already shown stays. A logo that fails to load throws here,
    // with the new colours set but the old texts still in place.
    if (!backdrop.logo_name.empty()) {
        get<Image>("Image1").set_picture(
            stretched(LoadLogo(backdrop.logo_name, backdrop.logo_bytes), 64, 64));
    }
    // The shadow of the title keeps its grey.
    const std::tuple<const char*, const std::string*, const uint32_t*> texts[] = {
        {"Titre2", &backdrop.title, nullptr},
        {"Titre1", &backdrop.title, &backdrop.title_color},
        {"Comm1", &backdrop.comment1, &backdrop.copyright_color},
        {"Cp", &backdrop.copyright, &backdrop.copyright_color},
        {"Comm2", &backdrop.comment2, &backdrop.copyright_color}};
    for (const auto& [name, text, colour] : texts) {
        auto& label = get<Label>(name);
        if (colour) {
            // A changed copy of the label's own font keeps the size and style set in the
            // constructor.
            TextFont font = label.font();
            font.colour = *colour;
            label.set_font(font);
        }
        label.set_caption(DisplayText(*text));
    }
    paint();
}

void BackdropForm::FormShow() {
    const ScreenSize screen = screen_size();
    // Position 0, 0 and the screen's full size make the window cover the screen.
    place_window(*this, 0, 0, screen.width, screen.height);
    application().set_hourglass(false);
}

void BackdropForm::FormResize(Component&) {
    const int width = client_width();
    const int height = client_height();
    auto resize = [this](const char* name, int left, int top, int label_width) {
        auto& label = get<Label>(name);
        // The height is kept, so only position and width follow the window.
        label.set_bounds({left, top, label_width, label.bounds().height});
    };
    // 112 is the left edge of 84 plus a right margin of 28; at the initial width of 537 it gives
    // the 425 of kControls.
    resize("Comm1", get<Label>("Comm1").bounds().left, get<Label>("Comm1").bounds().top,
           width - 112);
    // Measured from the bottom: in a client 768 high, Comm2 starts at 708 and Cp at 678.
    resize("Comm2", get<Label>("Comm2").bounds().left, height - 60, width - 56);
    resize("Cp", get<Label>("Cp").bounds().left, height - 90, width - 56);
}

void BackdropForm::FormPaint(Component&) {
    Canvas& surface = canvas();
    // What the window system erases before a paint: the whole client in the form's colour.
    surface.brush_colour = colour();
    surface.fill_rect(0, 0, surface.bitmap().width(), surface.bitmap().height());
    if (!PaintGradient) return;
    const int band = client_height() > kTallClient ? 3 : 2;
    // Level i colours band i, from black at the top to brighter below. With blue alone and 2-pixel
    // bands, band 100 is rgb(0, 0, 100) from y 200 to 202.
    for (int i = 0; i < kGradientSteps; ++i) {
        const auto level = static_cast<uint8_t>(i);
        surface.brush_colour =
            rgb(GradientRed ? level : 0, GradientGreen ? level : 0, GradientBlue ? level : 0);
        surface.fill_rect(0, i * band, client_width(), i * band + band);
        // Stops once a band passes the bottom edge: at height 480 with 2-pixel bands, band 240
        // ends at 482 and is the last.
        if (i * band + band > client_height()) break;
    }
}

Bitmap DefaultLogo() {
    // A disk: a navy case with a silver shutter and its slot, a white label, on black.
    constexpr Colour kBlack = rgb(0, 0, 0);
    constexpr Colour kSilver = rgb(0xC0, 0xC0, 0xC0);
    constexpr Colour kWhite = rgb(0xFF, 0xFF, 0xFF);
    constexpr Colour kBlue = rgb(0, 0, 0xFF);
    Bitmap logo(32, 32, kBlack);
    Canvas canvas(logo);
    // Each box is left, top, right, bottom. Order matters, as later parts cover earlier ones: the
    // navy slot must follow the silver shutter.
    const std::array<std::pair<Colour, std::array<int, 4>>, 6> parts = {{
        {kNavy, {3, 3, 29, 29}},
        {kSilver, {9, 3, 23, 13}},
        {kNavy, {17, 5, 20, 11}},
        {kWhite, {7, 17, 25, 29}},
        {kBlue, {9, 20, 23, 21}},
        {kBlue, {9, 24, 23, 25}},
    }};
    for (const auto& [colour, box] : parts) {
        canvas.brush_colour = colour;
        canvas.fill_rect(box[0], box[1], box[2], box[3]);
    }
    return logo;
}

}  // namespace installer

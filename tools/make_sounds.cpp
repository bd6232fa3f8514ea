// Writes the game's three sounds, synthesised: a soft wooden tock for a move ("son.wav"), a
// rising major arpeggio for a won game ("gagne.wav") and a descending minor figure for a lost
// one ("Perdu.wav"). Every step is plain arithmetic on a fixed seed, so the bytes are the same
// on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "engine/file_writing.h"
#include "platform/wave_file.h"

namespace {

constexpr uint32_t SAMPLE_RATE = 44100;
constexpr double TWO_PI = 2 * std::numbers::pi;

using Signal = std::vector<double>;

Signal silence(double seconds) {
    return Signal(static_cast<std::size_t>(seconds * SAMPLE_RATE));
}

double time_of(std::size_t i) {
    return static_cast<double>(i) / SAMPLE_RATE;
}

// Rises from 0 to 1 along half a cosine, so neither end has a corner the ear hears as a click.
double smooth_step(double x) {
    return x <= 0 ? 0 : x >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// A sine partial that starts at `start` and dies away exponentially with time constant `decay`.
void add_damped_sine(Signal& s, double start, double frequency, double level, double attack,
                     double decay) {
    for (std::size_t i = static_cast<std::size_t>(start * SAMPLE_RATE); i < s.size(); ++i) {
        const double t = time_of(i) - start;
        s[i] += level * smooth_step(t / attack) * std::exp(-t / decay) *
                std::sin(TWO_PI * frequency * t);
    }
}

struct Timbre {
    std::vector<double> harmonics;  // level of partial n+1
    double attack;
    double decay;
};

struct Note {
    double start;
    double frequency;
    double level;
};

void add_note(Signal& s, const Note& note, const Timbre& timbre) {
    for (std::size_t n = 0; n < timbre.harmonics.size(); ++n) {
        // Upper partials fade sooner, as on a struck or plucked string.
        add_damped_sine(s, note.start, note.frequency * static_cast<double>(n + 1),
                        note.level * timbre.harmonics[n], timbre.attack,
                        timbre.decay / static_cast<double>(n + 1));
    }
}

// A short burst of white noise through two one-pole low-passes, so the strike of the piece on
// wood is a soft knock rather than a hiss.
void add_strike(Signal& s, double level, double attack, double decay, double cutoff) {
    uint32_t state = 0x2545F491;
    const double smoothing = std::exp(-TWO_PI * cutoff / SAMPLE_RATE);
    double once = 0;
    double filtered = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        once = smoothing * once + (1 - smoothing) * white;
        filtered = smoothing * filtered + (1 - smoothing) * once;
        s[i] += level * smooth_step(time_of(i) / attack) * std::exp(-time_of(i) / decay) * filtered;
    }
}

// Scales to the given peak and closes the sound with a fade, so it ends on silence.
void finish(Signal& s, double peak, double fade) {
    double highest = 0;
    for (double v : s) highest = std::max(highest, std::abs(v));
    const std::size_t fade_samples = static_cast<std::size_t>(fade * SAMPLE_RATE);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t to_end = s.size() - 1 - i;
        const double closing =
            to_end < fade_samples ? smooth_step(static_cast<double>(to_end) / fade_samples) : 1;
        s[i] *= peak / highest * closing;
    }
}

Signal move_sound() {
    Signal s = silence(0.080);
    add_damped_sine(s, 0, 1000, 0.8, 0.0008, 0.012);
    add_damped_sine(s, 0, 2650, 0.25, 0.0008, 0.005);  // inharmonic, as wood rings
    add_damped_sine(s, 0, 520, 0.3, 0.0015, 0.018);
    add_strike(s, 1.5, 0.0003, 0.003, 3000);
    finish(s, 0.5, 0.015);
    return s;
}

Signal win_sound() {
    Signal s = silence(1.05);
    const Timbre bright{{1, 0.35, 0.15, 0.06}, 0.008, 0.40};
    const double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.50;
    for (const Note& note :
         {Note{0.00, c5, 0.7}, Note{0.12, e5, 0.7}, Note{0.24, g5, 0.7}, Note{0.36, c6, 0.8}})
        add_note(s, note, bright);
    finish(s, 0.45, 0.10);
    return s;
}

Signal loss_sound() {
    Signal s = silence(1.15);
    const Timbre soft{{1, 0.2, 0.05}, 0.025, 0.45};
    const double g4 = 392.00, eb4 = 311.13, c4 = 261.63;
    for (const Note& note : {Note{0.00, g4, 0.6}, Note{0.25, eb4, 0.6}, Note{0.50, c4, 0.75}})
        add_note(s, note, soft);
    finish(s, 0.40, 0.12);
    return s;
}

std::vector<uint8_t> to_wave(const Signal& s) {
    std::vector<uint8_t> data;
    data.reserve(2 * s.size());
    for (double v : s) {
        const auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        data.push_back(static_cast<uint8_t>(sample));
        data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(sample) >> 8));
    }
    return encode_wave(WaveFormat{1, SAMPLE_RATE, 16}, data);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    const struct {
        const char* name;
        Signal (*make)();
    } sounds[] = {{"son.wav", move_sound}, {"gagne.wav", win_sound}, {"Perdu.wav", loss_sound}};
    for (const auto& sound : sounds) {
        const std::string path = std::string(argv[1]) + "/" + sound.name;
        const std::vector<uint8_t> bytes = to_wave(sound.make());
        if (!ecrire_fichier_entier(path, bytes.data(), bytes.size())) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

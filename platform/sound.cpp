#include "platform/sound.h"

#include <alsa/asoundlib.h>

#include "platform/file_names.h"
#include "platform/wave_file.h"

namespace {

// How far ahead of the speaker we write; small enough that draining ends soon after the sound.
constexpr unsigned LATENCY_MICROSECONDS = 100000;

// The library reports a missing card on stderr; without a device we want silence in every sense.
void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

class PcmDevice {
  public:
    // Opened without blocking so that a busy or absent device fails at once instead of waiting.
    PcmDevice() {
        snd_lib_error_set_handler(ignore_alsa_error);
        snd_pcm_t* pcm = nullptr;
        if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
        pcm_ = pcm;
        if (snd_pcm_nonblock(pcm_, 0) < 0) close();
    }
    ~PcmDevice() { close(); }
    PcmDevice(const PcmDevice&) = delete;
    PcmDevice& operator=(const PcmDevice&) = delete;

    void play(const Wave& wave) {
        if (!pcm_) return;
        const snd_pcm_format_t sample_format =
            wave.format.bits_per_sample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
        if (snd_pcm_set_params(pcm_, sample_format, SND_PCM_ACCESS_RW_INTERLEAVED,
                               wave.format.channels, wave.format.sample_rate, 1,
                               LATENCY_MICROSECONDS) < 0)
            return;
        const uint8_t* next = wave.data.data();
        snd_pcm_uframes_t left = wave.frames();
        while (left > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm_, next, left);
            if (written < 0 && snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return;
            if (written <= 0) continue;
            next += static_cast<std::size_t>(written) * wave.format.block_align();
            left -= static_cast<snd_pcm_uframes_t>(written);
        }
        snd_pcm_drain(pcm_);
    }

  private:
    void close() {
        if (pcm_) snd_pcm_close(pcm_);
        pcm_ = nullptr;
    }

    snd_pcm_t* pcm_ = nullptr;
};

}  // namespace

bool play_wave(const std::string& name) {
    const std::optional<Wave> wave = read_wave(resolve_path(name));
    if (!wave) return false;
    PcmDevice().play(*wave);
    return true;
}

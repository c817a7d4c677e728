/*
 * Turns WAV bytes into samples and loads sound assets on demand. FromWav looks up the format and
 * data chunks through FindChunk and checks them before copying. GetWaveform calls it at the first
 * request and turns its runtime errors into a log entry and a null waveform.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is copied as it stands");

template <class T>
T ReadAt(std::string_view bytes, std::size_t offset) {
    if (bytes.size() < offset + sizeof(T)) throw std::runtime_error("it is cut short");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::string_view FindChunk(std::string_view chunks, std::string_view name) {
    constexpr std::size_t c_HeaderSize = 8;
    while (true) {
        const std::size_t size = ReadAt<std::uint32_t>(chunks, 4);
        // ReadAt has already shown that 8 bytes are there, so the subtraction cannot wrap.
        if (size > chunks.size() - c_HeaderSize) throw std::runtime_error("it is cut short");
        if (chunks.starts_with(name)) return chunks.substr(c_HeaderSize, size);
        // Chunks are padded to even length: a size of 5 skips 8 + 5 + 1 = 14 bytes. The min allows
        // for a missing last pad byte; a search that finds nothing ends in ReadAt's error.
        chunks.remove_prefix(std::min(chunks.size(), c_HeaderSize + size + size % 2));
    }
}

}  // namespace

Waveform Waveform::FromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("it is not a WAV file");
    }
    const std::string_view format = FindChunk(bytes.substr(12), "fmt ");
    const std::string_view data = FindChunk(bytes.substr(12), "data");

    Waveform waveform;
    waveform.channels = ReadAt<std::uint16_t>(format, 2);
    waveform.sampleRate = ReadAt<std::int32_t>(format, 4);
    const bool isPcm16 = ReadAt<std::uint16_t>(format, 0) == 1 && ReadAt<std::uint16_t>(format, 14) == 16;
    // Rejecting zero channels here also guards the division below.
    if (!isPcm16 || waveform.channels < 1 || waveform.channels > 2 || waveform.sampleRate <= 0) {
        throw std::runtime_error("it is not 16-bit PCM in mono or stereo");
    }
    // Rounds down to whole frames: 10 bytes of stereo give 2 frames, and the last 2 bytes are
    // dropped.
    const std::size_t frames = data.size() / sizeof(std::int16_t) / waveform.channels;
    if (frames == 0) throw std::runtime_error("it has no samples");
    waveform.samples.resize(frames * waveform.channels);
    std::memcpy(waveform.samples.data(), data.data(), waveform.samples.size() * sizeof(std::int16_t));
    return waveform;
}

AudioClip::AudioClip(std::string name) : m_Content(std::make_shared<Content>()) {
    m_Content->unreadFile = "sounds/" + name + ".wav";
}

AudioClip::AudioClip(Waveform waveform) : m_Content(std::make_shared<Content>()) {
    m_Content->waveform = std::make_shared<Waveform>(std::move(waveform));
}

std::shared_ptr<const Waveform> AudioClip::GetWaveform() const {
    if (!m_Content) return nullptr;
    // Emptying the name before reading means a failed file is not tried again, by this clip or its
    // copies.
    if (const std::string file = std::exchange(m_Content->unreadFile, {}); !file.empty()) {
        try {
            m_Content->waveform = std::make_shared<Waveform>(Waveform::FromWav(Resources::Read(file)));
        } catch (const std::runtime_error& failure) {
            Log::Error("Cannot play {}: {}", file, failure.what());
        }
    }
    return m_Content->waveform;
}

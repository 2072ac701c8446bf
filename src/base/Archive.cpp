/*
 * Moves values between memory and a stream through one buffer that serves both directions. Stores
 * fill it, and it goes to the stream when a further byte finds it full or when Close is called, so
 * Close has to end a store sequence or the last bytes stay behind. Loads refill it from the
 * stream; the bytes still to load are those between bufferPos_ and bufferUsed_ plus remaining_.
 * Failures are kept in failed_, which nothing resets.
 */
#include "base/Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

// Numbers are copied byte for byte from memory, so the machine's byte order becomes the file's.
static_assert(std::endian::native == std::endian::little,
              "the archive encoding assumes a little-endian machine");

Archive::Archive(std::ostream& out) : out_(&out) {}

Archive::Archive(std::istream& in) : in_(&in) {
    // The number of bytes left lets a length prefix be checked before anything is allocated.
    const auto start = in.tellg();
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    in.seekg(start);
    // A stream that cannot seek has an unknown size. The maximum lets the length tests pass, and
    // the end shows later as a read that returns nothing.
    if (start < 0 || end < start || !in) {
        in.clear();
        remaining_ = std::numeric_limits<std::uint64_t>::max();
    } else {
        remaining_ = static_cast<std::uint64_t>(end - start);
    }
}

bool Archive::Fail() {
    failed_ = true;
    return false;
}

void Archive::FlushBuffer() {
    if (bufferUsed_ == 0) {
        return;
    }
    if (!failed_ && !out_->write(buffer_.data(), static_cast<std::streamsize>(bufferUsed_))) {
        failed_ = true;
    }
    // Emptied even after a failure: StoreBytes would otherwise find no room, copy 0 bytes and loop
    // for ever.
    bufferUsed_ = 0;
}

void Archive::StoreBytes(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (bufferUsed_ == buffer_.size()) {
            FlushBuffer();
        }
        const std::size_t n = std::min(size, buffer_.size() - bufferUsed_);
        std::memcpy(buffer_.data() + bufferUsed_, bytes, n);
        bufferUsed_ += n;
        bytes += n;
        size -= n;
    }
}

bool Archive::LoadBytes(void* data, std::size_t size) {
    if (failed_ || in_ == nullptr) {
        return Fail();
    }
    const std::uint64_t available = (bufferUsed_ - bufferPos_) + remaining_;
    if (size > available) {
        return Fail();
    }
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        if (bufferPos_ == bufferUsed_) {
            // Capped at what is left: a stream of 10000 bytes is read as 4096, 4096 and 1808,
            // without running into its end.
            const std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), remaining_));
            in_->read(buffer_.data(), static_cast<std::streamsize>(want));
            const auto got = static_cast<std::size_t>(in_->gcount());
            if (got == 0) {
                return Fail();
            }
            bufferUsed_ = got;
            bufferPos_ = 0;
            remaining_ -= std::min<std::uint64_t>(remaining_, got);
        }
        const std::size_t n = std::min(size, bufferUsed_ - bufferPos_);
        std::memcpy(bytes, buffer_.data() + bufferPos_, n);
        bufferPos_ += n;
        bytes += n;
        size -= n;
    }
    return true;
}

bool Archive::AtEnd() {
    if (failed_ || in_ == nullptr) {
        return true;
    }
    if (bufferPos_ < bufferUsed_) {
        return false;
    }
    if (remaining_ == 0) {
        return true;
    }
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), remaining_));
    in_->read(buffer_.data(), static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in_->gcount());
    bufferUsed_ = got;
    bufferPos_ = 0;
    // Finding nothing sets the count to 0, so later calls answer without touching the stream. It
    // is not a failure, and Close can still answer true.
    remaining_ = got == 0 ? 0 : remaining_ - std::min<std::uint64_t>(remaining_, got);
    return got == 0;
}

void Archive::StoreInt(std::int32_t value) {
    StoreBytes(&value, sizeof value);
}

void Archive::StoreUInt32(std::uint32_t value) {
    StoreBytes(&value, sizeof value);
}

void Archive::StoreDouble(double value) {
    StoreBytes(&value, sizeof value);
}

void Archive::StoreText(std::string_view text) {
    // The prefix takes 1, 3 or 7 bytes. Length 254 gives FE, 255 gives FF FF 00, and 65534 gives
    // FF FF FF FE FF 00 00, since the 16-bit value FFFE is kept free as the mark of wide text.
    const std::uint64_t length = text.size();
    if (length < 0xFF) {
        const auto prefix = static_cast<std::uint8_t>(length);
        StoreBytes(&prefix, 1);
    } else if (length < 0xFFFE) {
        const std::uint8_t marker = 0xFF;
        const auto prefix = static_cast<std::uint16_t>(length);
        StoreBytes(&marker, 1);
        StoreBytes(&prefix, 2);
    } else {
        const std::uint8_t marker = 0xFF;
        const std::uint16_t wideMarker = 0xFFFF;
        const auto prefix = static_cast<std::uint32_t>(length);
        StoreBytes(&marker, 1);
        StoreBytes(&wideMarker, 2);
        StoreBytes(&prefix, 4);
    }
    StoreBytes(text.data(), text.size());
}

bool Archive::LoadInt(std::int32_t& value) {
    // Loaded into a local first, because LoadBytes may have copied part of the value when it
    // fails.
    std::int32_t v = 0;
    if (!LoadBytes(&v, sizeof v)) {
        return false;
    }
    value = v;
    return true;
}

bool Archive::LoadUInt32(std::uint32_t& value) {
    std::uint32_t v = 0;
    if (!LoadBytes(&v, sizeof v)) {
        return false;
    }
    value = v;
    return true;
}

bool Archive::LoadDouble(double& value) {
    double v = 0;
    if (!LoadBytes(&v, sizeof v)) {
        return false;
    }
    value = v;
    return true;
}

// Reads the prefixes StoreText writes, plus the wide form it never writes. The bytes FF FE FF 03
// set wide and give length 3, which counts 16-bit characters, not bytes. The caller must pass wide
// as false.
bool Archive::LoadLength(std::uint64_t& length, bool& wide) {
    std::uint8_t first = 0;
    if (!LoadBytes(&first, 1)) {
        return false;
    }
    if (first != 0xFF) {
        length = first;
        return true;
    }
    std::uint16_t second = 0;
    if (!LoadBytes(&second, 2)) {
        return false;
    }
    if (second == 0xFFFE) {
        // A text of 16-bit characters: its length follows in the same form. Only one marker
        // is honoured; a second one is a damaged prefix.
        if (wide) {
            return Fail();
        }
        wide = true;
        return LoadLength(length, wide);
    }
    if (second == 0xFFFF) {
        std::uint32_t full = 0;
        if (!LoadBytes(&full, 4)) {
            return false;
        }
        length = full;
        return true;
    }
    length = second;
    return true;
}

bool Archive::LoadText(std::string& text) {
    std::uint64_t length = 0;
    bool wide = false;
    if (!LoadLength(length, wide)) {
        return false;
    }
    // The length came from at most 32 bits, so doubling it cannot overflow 64.
    const std::uint64_t bytes = wide ? length * 2 : length;
    if (bytes > (bufferUsed_ - bufferPos_) + remaining_) {
        return Fail();
    }
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    if (!LoadBytes(raw.data(), raw.size())) {
        return false;
    }
    if (!wide) {
        text = std::move(raw);
        return true;
    }
    // UTF-16 to 8-bit text: a character outside 8 bits cannot be held and becomes '?'.
    std::string narrow(static_cast<std::size_t>(length), '\0');
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        // Low byte first. The casts to uint8_t keep a signed char from spreading its sign bit: E9
        // 00 gives 00E9 and is kept, while AC 20 gives 20AC and becomes '?'.
        const auto unit =
            static_cast<std::uint16_t>(static_cast<std::uint8_t>(raw[2 * i]) |
                                       (static_cast<std::uint8_t>(raw[2 * i + 1]) << 8));
        narrow[i] = unit <= 0xFF ? static_cast<char>(unit) : '?';
    }
    text = std::move(narrow);
    return true;
}

bool Archive::Close() {
    if (out_ != nullptr) {
        FlushBuffer();
        // The flush can bring out a write error that the stream's own buffering had held back.
        if (!failed_ && !out_->flush()) {
            failed_ = true;
        }
    }
    return !failed_;
}

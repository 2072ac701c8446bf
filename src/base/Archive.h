#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// A binary stream of values with no names, lengths or checksum: the encoding of the assembly
// file and the jar catalogue. All values are little-endian: int (4 bytes, two's complement),
// double (8 bytes, IEEE 754) and text (a length prefix, then that many 8-bit bytes).
//
// An archive is either storing or loading, fixed at construction, over a stream the caller
// opened and owns. Bytes pass through a 4096-byte buffer. Every failure is sticky: after a read
// past the end of the data (or a length prefix that announces more bytes than remain) every
// further load fails too, so a caller can run a whole sequence of loads and check once.
class Archive {
  public:
    static constexpr std::size_t kBufferSize = 4096;

    explicit Archive(std::ostream& out);  // store mode
    explicit Archive(std::istream& in);   // load mode
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsStoring() const { return out_ != nullptr; }

    void StoreInt(std::int32_t value);
    void StoreUInt32(std::uint32_t value);
    void StoreDouble(double value);
    void StoreText(std::string_view text);

    // Each load answers false on a read error and leaves its target unchanged.
    bool LoadInt(std::int32_t& value);
    bool LoadUInt32(std::uint32_t& value);
    bool LoadDouble(double& value);
    bool LoadText(std::string& text);

    // In load mode: no byte is left to load (reading ahead to know). True after a failure.
    bool AtEnd();

    // True once any read or write has failed.
    bool Failed() const { return failed_; }

    // In store mode writes out the buffer and flushes the stream. Answers false when any
    // store failed; in load mode answers whether every load succeeded.
    bool Close();

  private:
    void StoreBytes(const void* data, std::size_t size);
    bool LoadBytes(void* data, std::size_t size);
    bool LoadLength(std::uint64_t& length, bool& wide);
    bool Fail();
    void FlushBuffer();

    std::ostream* out_ = nullptr;
    std::istream* in_ = nullptr;
    std::array<char, kBufferSize> buffer_{};
    std::size_t bufferUsed_ = 0;   // store: bytes waiting; load: bytes read ahead
    std::size_t bufferPos_ = 0;    // load: next byte of the read-ahead to hand out
    std::uint64_t remaining_ = 0;  // load: bytes of the stream not yet read ahead
    bool failed_ = false;
};

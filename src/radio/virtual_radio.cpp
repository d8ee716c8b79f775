/*
 * Simulates the radio end of the cable as a machine that takes bytes in and puts timed bytes out.
 * Receive echoes each byte, adds it to the input, and lets FrameAtFront either cut out a complete
 * packet or shed a byte that cannot start one. Handle picks the answer, Answer applies the faults
 * configured for that reply number, and Schedule or HoldBack queues the result. Bytes on the line
 * sit in due order, while held-back pieces are kept sorted by ready time. ReleaseHeldBack moves
 * held-back pieces onto the line and is called first by both Receive and TakeOutput.
 */
#include "radio/virtual_radio.h"

#include <algorithm>
#include <chrono>
#include <ratio>

#include "model/text.h"

namespace hvt {

namespace {

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kIdentRequest = 0x02;
constexpr std::uint8_t kIdentReply = 0x49;
constexpr std::uint8_t kRead = 0x52;
constexpr std::uint8_t kWrite = 0x57;
constexpr std::uint8_t kBlockLength = 0x10;
constexpr std::string_view kHandshake = "PROGRAM";
constexpr std::string_view kEnd = "END";
constexpr std::size_t kReadLength = 4;
constexpr std::size_t kWriteLength = 22;
constexpr std::size_t kBlockReplyLength = 22;
constexpr std::size_t kChecksumIndex = 20;
constexpr std::size_t kIdentModelLength = 7;
constexpr std::size_t kIdentVersionLength = 4;

// Look-alikes of real reply bytes ("W", ACK) make the noise as unhelpful as line noise can be.
constexpr std::array<std::uint8_t, 6> kNoise = {0x00, 0xFF, 0x57, 0x06, 0x55, 0xAA};

// 8N1 puts ten bits on the line for every byte: 960 bytes a second at 9600 baud.
using ByteTimes = std::chrono::duration<std::int64_t, std::ratio<1, 960>>;

// Rounds up to whole SimDuration units, so a byte is never due before its last bit would arrive.
// One byte is 1/960 s, about 1.04 ms.
SimDuration LineTime(std::int64_t bytes) { return std::chrono::ceil<SimDuration>(ByteTimes(bytes)); }

// The sum of the bytes modulo 256. For example, 0x10 + 0xF8 = 0x108 gives 0x08.
std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
  unsigned sum = 0;
  for (const std::uint8_t byte : bytes) sum += byte;
  return static_cast<std::uint8_t>(sum & 0xFF);
}

// Writes the high byte, then the low byte. Bits above 16 are dropped by the casts.
std::string Hex4(int address) {
  return "0x" + ByteToHex(static_cast<std::uint8_t>(address >> 8)) +
         ByteToHex(static_cast<std::uint8_t>(address));
}

std::string HexBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) text += (text.empty() ? "" : " ") + ByteToHex(byte);
  return text;
}

// The address is in bytes 1 and 2, high byte first, so 0x3B and 0x10 give 0x3B10. The packet must
// have at least three bytes.
int AddressOf(std::span<const std::uint8_t> packet) { return packet[1] << 8 | packet[2]; }

// The whole block must lie inside the memory, so the last start accepted is kSize minus the block
// size.
bool FitsMemory(int address) {
  return address + memory_map::kBlockSize <= static_cast<int>(radio_memory::kSize);
}

// Copies text into a field and fills the rest with 0x00; longer text is cut.
void PutText(std::span<std::uint8_t> field, std::string_view text) {
  std::fill(field.begin(), field.end(), 0x00);
  const std::size_t length = std::min(field.size(), text.size());
  for (std::size_t i = 0; i < length; ++i) field[i] = static_cast<std::uint8_t>(text[i]);
}

// Lets RadioSettingsError refuse a model or password that contains a 0x00 or 0xFF byte. The
// version gets no such check.
bool HoldsTerminator(std::string_view text) {
  return text.find('\0') != std::string_view::npos || text.find('\xFF') != std::string_view::npos;
}

}  // namespace

std::optional<std::string> RadioSettingsError(const VirtualRadioSettings& settings) {
  if (settings.Model.size() > kIdentModelLength || HoldsTerminator(settings.Model)) {
    return "the model name has at most 7 characters";
  }
  if (settings.Version.size() > kIdentVersionLength) return "the version has at most 4 characters";
  if (settings.Password.size() > radio_memory::kPasswordLength || HoldsTerminator(settings.Password)) {
    return "the password has at most 4 characters";
  }
  return std::nullopt;
}

VirtualRadio::VirtualRadio(VirtualRadioSettings settings) : settings_(std::move(settings)) {
  const auto info = InformationBlock();
  PutText(info.subspan(0, kIdentModelLength), settings_.Model);
  // The version field comes straight after the 7-byte model, starting at byte 7.
  PutText(info.subspan(7, kIdentVersionLength), settings_.Version);
  info[11] = 0x01;  // RF and LCD firmware V1.00
  info[13] = 0x01;
  info[15] = settings_.Band;
  // The serial number fills bytes 32-47 and the production date bytes 48-63, each padded with 0x00
  // or cut to 16 bytes.
  SetSerialNumber(settings_.SerialNumber);
  PutText(info.subspan(48, 16), settings_.ProductionDate);
  // SetPassword also writes the cut password back into settings_, so the settings and the memory
  // agree.
  SetPassword(settings_.Password);
}

void VirtualRadio::LoadImage(const RadioImage& image) {
  // Copies the image to the start of memory. Bytes beyond the image's length keep their contents.
  std::copy(image.Bytes().begin(), image.Bytes().end(), memory_.begin());
}

RadioImage VirtualRadio::Image() const {
  RadioImage image;
  std::copy_n(memory_.begin(), RadioImage::kSize, image.Bytes().begin());
  return image;
}

void VirtualRadio::SetSerialNumber(std::string_view serial) {
  PutText(InformationBlock().subspan(32, 16), serial);
}

std::span<std::uint8_t, kEmbeddedInfoSize> VirtualRadio::InformationBlock() {
  return std::span(memory_).subspan<kEmbeddedInfoAddress, kEmbeddedInfoSize>();
}

std::span<std::uint8_t, kTestDataAreaSize> VirtualRadio::TestDataArea() {
  return std::span(memory_).subspan<kTestDataAreaAddress, kTestDataAreaSize>();
}

void VirtualRadio::SetPassword(std::string_view password) {
  // Keeps at most the first four characters. An empty password leaves the field all 0x00.
  settings_.Password = password.substr(0, std::min(password.size(), radio_memory::kPasswordLength));
  PutText(std::span(memory_).subspan(radio_memory::kPassword, radio_memory::kPasswordLength),
          settings_.Password);
}

// After a complete packet the inner loop looks at the front again, because the input may already
// hold the start of the next one. A Broken front drops one byte and tries again. A run of dropped
// bytes is logged as a single line, written before the next packet is handled or at the end of the
// call.
void VirtualRadio::Receive(std::span<const std::uint8_t> bytes, SimTime now) {
  // Held-back replies that are ready by now are queued first, so they reach the line ahead of this
  // call's echoes.
  ReleaseHeldBack(now);
  std::vector<std::uint8_t> skipped;
  const auto logSkipped = [&] {
    if (skipped.empty()) return;
    Log("skipped " + std::to_string(skipped.size()) + " byte(s): " + HexBytes(skipped));
    skipped.clear();
  };
  for (const std::uint8_t byte : bytes) {
    Schedule(std::span(&byte, 1), now);  // the cable's echo comes whatever the radio makes of it
    input_.push_back(byte);
    for (;;) {
      std::size_t length = 0;
      const Framing framing = FrameAtFront(length);
      if (framing == Framing::Incomplete) break;
      if (framing == Framing::Broken) {
        skipped.push_back(input_.front());
        input_.erase(input_.begin());
        continue;
      }
      logSkipped();
      const std::vector<std::uint8_t> packet(input_.begin(),
                                             input_.begin() + static_cast<std::ptrdiff_t>(length));
      input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(length));
      Handle(packet, lastDue_);  // the radio has the packet when its last byte's echo is back
    }
  }
  logSkipped();
}

// Stops at the first byte not yet due. Schedule never gives a byte an earlier due time than the
// byte before it, so nothing further back in the queue is due either.
std::vector<std::uint8_t> VirtualRadio::TakeOutput(SimTime now) {
  ReleaseHeldBack(now);
  std::vector<std::uint8_t> bytes;
  while (!line_.empty() && line_.front().Due <= now) {
    bytes.push_back(line_.front().Byte);
    line_.pop_front();
  }
  return bytes;
}

// Held-back bytes become output only when ReleaseHeldBack runs, so the owner must also poll at
// their ready time, even though nothing on the line is due then.
std::optional<SimTime> VirtualRadio::NextOutputTime() const {
  std::optional<SimTime> next;
  if (!line_.empty()) next = line_.front().Due;
  if (!heldBack_.empty() && (!next || heldBack_.front().Ready < *next)) next = heldBack_.front().Ready;
  return next;
}

// Literals are compared over the bytes present so far, so "PRO" is Incomplete while "PRX" is
// Broken. A read or write needs the length byte 0x10 at index 3 as soon as that byte arrives. A
// write is Broken if its last byte is not ACK, even when all 22 bytes are present.
VirtualRadio::Framing VirtualRadio::FrameAtFront(std::size_t& length) const {
  if (input_.empty()) return Framing::Incomplete;
  const auto literal = [this, &length](std::string_view text) {
    const std::size_t present = std::min(input_.size(), text.size());
    if (!std::equal(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(present), text.begin())) {
      return Framing::Broken;
    }
    length = text.size();
    return present == text.size() ? Framing::Complete : Framing::Incomplete;
  };
  switch (input_.front()) {
    case 'P':
      return literal(kHandshake);
    case 'E':
      return literal(kEnd);
    case kIdentRequest:
      length = 1;
      return Framing::Complete;
    case kRead:
    case kWrite:
      length = input_.front() == kRead ? kReadLength : kWriteLength;
      if (input_.size() > 3 && input_[3] != kBlockLength) return Framing::Broken;
      if (input_.size() < length) return Framing::Incomplete;
      return length == kWriteLength && input_[kWriteLength - 1] != kAck ? Framing::Broken : Framing::Complete;
    default:
      return Framing::Broken;
  }
}

void VirtualRadio::Handle(std::span<const std::uint8_t> packet, SimTime ready) {
  const std::uint8_t kind = packet[0];
  std::string what = kind == 'P'             ? "PROGRAM"
                     : kind == 'E'           ? "END"
                     : kind == kIdentRequest ? "identification"
                     : kind == kRead         ? "read " + Hex4(AddressOf(packet))
                                             : "write " + Hex4(AddressOf(packet));
  // The count is raised in Answer even for replies that are then dropped. Once the limit is
  // reached, every packet goes unanswered, handshakes included.
  if (settings_.Faults.SilentAfterBlocks && blocksAnswered_ >= *settings_.Faults.SilentAfterBlocks) {
    Log(what + ": silent");
    return;
  }
  if (kind == 'P') {
    programming_ = true;
    Answer({'Q', 'X', kAck}, false, what + " -> Q X ACK", ready);
    return;
  }
  if (!programming_) {
    Log(what + ": no handshake yet, no answer");
    return;
  }
  if (kind == 'E') {
    programming_ = false;
    Answer({kAck}, false, what + " -> ACK", ready);
  } else if (kind == kIdentRequest) {
    // The 16-byte reply has a marker byte, the model at 1-7, the band at 8, the version at 9-12,
    // zeros at 13-14 and ACK at 15.
    std::vector<std::uint8_t> reply(16, 0x00);
    reply[0] = kIdentReply;
    PutText(std::span(reply).subspan(1, kIdentModelLength), settings_.Model);
    reply[8] = settings_.Band;
    PutText(std::span(reply).subspan(9, kIdentVersionLength), settings_.Version);
    reply[15] = kAck;
    Answer(std::move(reply), false,
           what + " -> " + settings_.Model + ", band " + std::to_string(settings_.Band) + ", " +
               settings_.Version,
           ready);
  } else {
    const int address = AddressOf(packet);
    if (!FitsMemory(address)) {
      Log(what + ": outside the memory, no answer");
      return;
    }
    const auto block = std::span(memory_).subspan(static_cast<std::size_t>(address), memory_map::kBlockSize);
    if (kind == kRead) {
      // The same layout as a write packet: command, address, length, block, then a checksum over
      // everything after the command, then ACK.
      std::vector<std::uint8_t> reply{kWrite, packet[1], packet[2], kBlockLength};
      reply.insert(reply.end(), block.begin(), block.end());
      reply.push_back(Checksum(std::span(reply).subspan(1)));
      reply.push_back(kAck);
      Answer(std::move(reply), true, what, ready);
    } else if (Checksum(packet.subspan(1, kChecksumIndex - 1)) != packet[kChecksumIndex]) {
      Log(what + ": checksum wrong, no answer");
    } else {
      // The data starts after the 4-byte header.
      std::copy_n(packet.begin() + 4, memory_map::kBlockSize, block.begin());
      if (settings_.Faults.Misstore.contains(address)) {
        // The write is still ACKed, so only reading the block back reveals the flipped first byte.
        block[0] = static_cast<std::uint8_t>(~block[0]);
        what += " [stored wrongly]";
      }
      Answer({kAck}, true, what + " -> ACK", ready);
    }
  }
}

// Faults are looked up by reply number, counted from 1 over every reply, including handshakes and
// replies that are dropped. They are applied in a fixed order: wrong address, corruption, noise,
// drop, delay, split. Because noise comes before split, the added noise is part of what gets split
// into pieces.
void VirtualRadio::Answer(std::vector<std::uint8_t> reply, bool blockPacket, std::string what,
                          SimTime ready) {
  const int number = ++replyCount_;
  if (blockPacket) ++blocksAnswered_;
  const RadioFaults& faults = settings_.Faults;
  const bool blockReply = reply.size() == kBlockReplyLength;
  if (faults.WrongAddress.contains(number) && blockReply) {
    // Reports the next block's address, wrapped to 16 bits, with a fresh checksum so that only the
    // address is wrong.
    const int wrong = (AddressOf(reply) + memory_map::kBlockSize) & 0xFFFF;
    reply[1] = static_cast<std::uint8_t>(wrong >> 8);
    reply[2] = static_cast<std::uint8_t>(wrong);
    reply[kChecksumIndex] = Checksum(std::span(reply).subspan(1, kChecksumIndex - 1));
    what += " [address " + Hex4(wrong) + "]";
  }
  if (faults.Corrupt.contains(number)) {
    // A block reply gets its checksum raised by one. Any other reply has its last byte inverted.
    auto& check = blockReply ? reply[kChecksumIndex] : reply.back();
    check = static_cast<std::uint8_t>(blockReply ? check + 1 : check ^ 0xFF);
    what += " [corrupted]";
  }
  if (const auto noise = faults.Noise.find(number); noise != faults.Noise.end()) {
    std::vector<std::uint8_t> garbage;
    // Noise bytes cycle through kNoise and go in front of the reply, so 8 noise bytes are the six
    // entries and then the first two again.
    for (int i = 0; i < noise->second; ++i)
      garbage.push_back(kNoise[static_cast<std::size_t>(i) % kNoise.size()]);
    reply.insert(reply.begin(), garbage.begin(), garbage.end());
    what += " [noise " + std::to_string(noise->second) + "]";
  }
  if (faults.Drop.contains(number)) {
    Log("#" + std::to_string(number) + " " + what + " [dropped]");
    return;
  }
  SimTime start = ready;
  if (const auto delay = faults.Delay.find(number); delay != faults.Delay.end()) {
    start += delay->second;
    what += " [delayed " + std::to_string(delay->second.count()) + " ms]";
  }
  // Integer division splits the reply into nearly equal pieces, so 22 bytes in 3 pieces are bytes
  // 0-6, 7-13 and 14-21. The cap at the reply's size keeps any piece from being empty.
  std::size_t pieces = 1;
  if (const auto split = faults.Split.find(number); split != faults.Split.end()) {
    pieces = std::min(static_cast<std::size_t>(split->second), reply.size());
    what += " [" + std::to_string(pieces) + " pieces]";
  }
  Log("#" + std::to_string(number) + " " + what);
  for (std::size_t i = 0; i < pieces; ++i) {
    const auto begin = reply.begin() + static_cast<std::ptrdiff_t>(i * reply.size() / pieces);
    const auto end = reply.begin() + static_cast<std::ptrdiff_t>((i + 1) * reply.size() / pieces);
    // Paced, the gap comes on top of the time the earlier pieces spend on the line.
    const auto before = static_cast<std::int64_t>(begin - reply.begin());
    const SimTime pieceReady = start + static_cast<int>(i) * kSplitGap +
                               (settings_.Paced && i > 0 ? LineTime(before) : SimDuration{});
    // Only a piece ready exactly when the packet was complete goes straight onto the line. Later
    // pieces wait in heldBack_, so echoes of bytes received in the meantime can reach the PC
    // first.
    if (pieceReady == ready) {
      Schedule(std::span(begin, end), ready);
    } else {
      HoldBack({begin, end}, pieceReady);
    }
  }
}

// Unpaced, a byte is due at its ready time or together with the byte before it, whichever is
// later. Paced, a new burst starts when the line is idle at the ready time, and the n-th byte of
// the burst is due LineTime(n) after the burst start. For example, the third byte is due about
// 3.125 ms after the start.
void VirtualRadio::Schedule(std::span<const std::uint8_t> bytes, SimTime ready) {
  for (const std::uint8_t byte : bytes) {
    SimTime due = std::max(ready, lastDue_);
    if (settings_.Paced) {
      if (ready > lastDue_) {  // the line is idle: a new burst begins
        burstStart_ = ready;
        burstBytes_ = 0;
      }
      due = burstStart_ + LineTime(++burstBytes_);
    }
    lastDue_ = due;
    line_.push_back({due, byte});
  }
}

void VirtualRadio::HoldBack(std::vector<std::uint8_t> bytes, SimTime ready) {
  // upper_bound puts a piece after others with the same ready time, so pieces that share a time
  // keep the order they were added in.
  const auto at = std::upper_bound(heldBack_.begin(), heldBack_.end(), ready,
                                   [](SimTime time, const HeldBack& held) { return time < held.Ready; });
  heldBack_.insert(at, {ready, std::move(bytes)});
}

void VirtualRadio::ReleaseHeldBack(SimTime now) {
  while (!heldBack_.empty() && heldBack_.front().Ready <= now) {
    // Moved out before the erase, and scheduled at its own ready time rather than now, so pacing
    // counts from the moment it was ready.
    const HeldBack held = std::move(heldBack_.front());
    heldBack_.erase(heldBack_.begin());
    Schedule(held.Bytes, held.Ready);
  }
}

void VirtualRadio::Log(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace hvt

#include "engine/compiler/image/lzss.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/values/streams/binary_payload.h"
#include "engine/values/streams/mem_stream.h"

namespace engine::compiler {
namespace {

constexpr std::uint32_t kRingSize = 4096;
constexpr std::uint32_t kMinMatch = 3;
constexpr std::uint32_t kMaxMatch = 18;
constexpr std::uint32_t kRingStart = kRingSize - kMaxMatch;
constexpr std::uint32_t kItemsPerGroup = 8;

// A match is a big-endian 16-bit code: the ring position above the length.
constexpr std::uint32_t kCodeBytes = 2;
constexpr std::uint32_t kLengthBits = 4;
constexpr std::uint32_t kLengthMask = (1 << kLengthBits) - 1;

struct PackedHead {
    char magic[4];
    std::uint32_t unpackedSize;
    std::uint32_t packedSize;
    std::uint32_t reserved;
};
static_assert(sizeof(PackedHead) == 16);

constexpr std::uint32_t Wrap(std::uint32_t position) {
    return position % kRingSize;
}

/// The latest bytes. Its start is repeated after its end, so that every string of kMaxMatch is contiguous.
class Ring {
public:
    Ring() { std::fill_n(bytes_.begin(), kRingStart, ' '); }

    const std::uint8_t* StringAt(std::uint32_t position) const { return &bytes_[Wrap(position)]; }

    void Store(std::uint32_t position, std::uint8_t byte) {
        const std::uint32_t place = Wrap(position);
        bytes_[place] = byte;
        if (place < kMaxMatch - 1) bytes_[place + kRingSize] = byte;
    }

private:
    std::array<std::uint8_t, kRingSize + kMaxMatch - 1> bytes_{};
};

struct Match {
    std::uint32_t position = 0;
    std::uint32_t length = 0;
};

/// The strings of a ring in binary search trees, one for each first byte. Node n is the string at n.
class MatchFinder {
public:
    explicit MatchFinder(const Ring& ring) : ring_(ring) {}

    /// Adds a string and answers the longest match met on the way. It replaces an equal string.
    Match Insert(std::uint32_t position) {
        const Link added = Wrap(position);
        const std::uint8_t* string = ring_.StringAt(added);
        nodes_[added] = {};
        Match best;
        Link parent = kFirstRoot + string[0];
        Side side = kGreater;
        for (Link node; (node = nodes_[parent].children[side]) != kNone; parent = node) {
            const auto [mine, theirs] = std::mismatch(string, string + kMaxMatch, ring_.StringAt(node));
            const std::uint32_t length = mine - string;
            if (length > best.length) best = {node, length};
            if (length == kMaxMatch) {
                Substitute(node, added);
                return best;
            }
            side = *mine < *theirs ? kLess : kGreater;
        }
        Attach(parent, side, added);
        return best;
    }

    /// Takes a string out, if it is still there.
    void Remove(std::uint32_t position) {
        const Link node = Wrap(position);
        if (nodes_[node].parent == kNone) return;
        const auto [less, greater] = nodes_[node].children;
        if (less == kNone || greater == kNone) return Replace(node, less == kNone ? greater : less);

        Link predecessor = less;
        while (nodes_[predecessor].children[kGreater] != kNone) {
            predecessor = nodes_[predecessor].children[kGreater];
        }
        Replace(predecessor, nodes_[predecessor].children[kLess]);
        Substitute(node, predecessor);
    }

private:
    using Link = std::uint16_t;
    enum Side { kLess, kGreater };

    static constexpr Link kNone = kRingSize;
    static constexpr Link kFirstRoot = kNone + 1;
    static constexpr std::uint32_t kRootCount = 256;

    struct Node {
        Link parent = kNone;
        std::array<Link, 2> children{kNone, kNone};
    };

    void Attach(Link parent, Side side, Link child) {
        nodes_[parent].children[side] = child;
        nodes_[child].parent = parent;
    }

    /// Cuts a node off its parent, which gets `subtree` in its place.
    void Replace(Link node, Link subtree) {
        const Link parent = std::exchange(nodes_[node].parent, kNone);
        Attach(parent, nodes_[parent].children[kGreater] == node ? kGreater : kLess, subtree);
    }

    /// Gives a node's parent and children to a node that is in no tree.
    void Substitute(Link node, Link successor) {
        for (const Side side : {kLess, kGreater}) Attach(successor, side, nodes_[node].children[side]);
        Replace(node, successor);
    }

    const Ring& ring_;
    std::vector<Node> nodes_ = std::vector<Node>(kFirstRoot + kRootCount);  ///< kNone has a dummy node.
};

/// Gathers items into groups behind their flag bytes.
class GroupWriter {
public:
    void PutLiteral(std::uint8_t byte) {
        BeginItem(true);
        bytes_.push_back(byte);
    }

    void PutMatch(Match match) {
        BeginItem(false);
        const std::uint32_t code = match.position << kLengthBits | (match.length - kMinMatch);
        bytes_.push_back(static_cast<std::uint8_t>(code >> 8));
        bytes_.push_back(static_cast<std::uint8_t>(code));
    }

    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    void BeginItem(bool literal) {
        const std::uint32_t bit = items_++ % kItemsPerGroup;
        if (bit == 0) {
            flagsAt_ = bytes_.size();
            bytes_.push_back(0);
        }
        bytes_[flagsAt_] |= literal << bit;
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t flagsAt_ = 0;
    std::uint32_t items_ = 0;
};

/// Byte n of the input lies at kRingStart + n in the ring, from kMaxMatch bytes before its turn.
std::vector<std::uint8_t> PackGroups(std::span<const std::uint8_t> input) {
    Ring ring;
    MatchFinder finder(ring);
    const auto lookAhead = [&](std::uint32_t index) {
        if (index < input.size()) ring.Store(kRingStart + index, input[index]);
    };
    for (std::uint32_t index = 0; index < kMaxMatch; ++index) lookAhead(index);
    for (std::uint32_t back = 1; back <= kMaxMatch; ++back) finder.Insert(kRingStart - back);
    Match match = finder.Insert(kRingStart);

    GroupWriter groups;
    for (std::uint32_t done = 0; done < input.size();) {
        std::uint32_t length = std::min<std::uint32_t>(match.length, input.size() - done);
        if (length < kMinMatch) {
            length = 1;
            groups.PutLiteral(input[done]);
        } else {
            groups.PutMatch({match.position, length});
        }
        for (; length > 0; --length) {
            finder.Remove(kRingStart + done + kMaxMatch);
            lookAhead(done + kMaxMatch);
            match = finder.Insert(kRingStart + ++done);
        }
    }
    return groups.TakeBytes();
}

void UnpackGroups(CMemStream& groups, std::span<std::uint8_t> output) {
    Ring ring;
    std::uint32_t done = 0;
    const auto emit = [&](std::uint8_t byte) {
        if (done == output.size()) ThrowBadFormat();
        ring.Store(kRingStart + done, byte);
        output[done++] = byte;
    };
    std::uint8_t flags = 0;
    for (std::uint32_t item = 0; groups.Remaining() > 0; ++item, flags >>= 1) {
        if (item % kItemsPerGroup == 0) flags = groups.Take<std::uint8_t>();
        if (flags & 1) {
            emit(groups.Take<std::uint8_t>());
            continue;
        }
        const std::uint8_t* bytes = groups.Take(kCodeBytes);
        const std::uint32_t code = bytes[0] << 8 | bytes[1];
        const Match match{code >> kLengthBits, (code & kLengthMask) + kMinMatch};
        for (std::uint32_t k = 0; k < match.length; ++k) emit(*ring.StringAt(match.position + k));
    }
    if (done != output.size()) ThrowBadFormat();
}

}  // namespace

std::uint32_t PackLzss(BinaryPayload& output, const BinaryPayload& input) {
    const std::vector<std::uint8_t> groups = PackGroups(input.View());
    const PackedHead head{{'Y', 'm', 'r', 'P'}, input.length, sizeof(PackedHead) + groups.size(), 0};
    CMemStream stream(ResizeBinaryValue(output, head.packedSize), head.packedSize);
    stream.Put(head);
    stream.PutBytes(groups.data(), groups.size());

    packingTotals.bytesPacked += head.unpackedSize;
    packingTotals.bytesProduced += head.packedSize;
    return head.packedSize;
}

std::uint32_t UnpackLzss(BinaryPayload& output, const BinaryPayload& packed) {
    CMemStream stream(CMemStream::Reading{}, packed.bytes, packed.length);
    const auto head = stream.Take<PackedHead>();
    if (head.packedSize != packed.length || head.reserved != 0) ThrowBadFormat();
    // Nothing yields more than a longest match for every two bytes.
    if (head.unpackedSize > std::uint64_t{stream.Remaining()} * (kMaxMatch / kCodeBytes)) ThrowBadFormat();

    UnpackGroups(stream, {ResizeBinaryValue(output, head.unpackedSize), head.unpackedSize});
    return packed.length;
}

}  // namespace engine::compiler

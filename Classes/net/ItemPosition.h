#pragma once

namespace verdalune::net {

/// The place of an item on the grid. The server keeps it as one number, which is exact for x from -69 to 30 and y
/// from 144 to 243.
struct ItemPosition
{
    int x = 0;
    int y = 0;
    bool flipped = false;

    static constexpr ItemPosition unpack(int code)
    {
        const bool flipped = code >= kFlipped;
        const int cell = flipped ? code - kFlipped : code;
        return {cell / kRows + kFirstX, cell % kRows + kFirstY, flipped};
    }

    constexpr int pack() const { return (x - kFirstX) * kRows + (y - kFirstY) + (flipped ? kFlipped : 0); }

    bool operator==(const ItemPosition&) const = default;

private:
    static constexpr int kFirstX = -69;
    static constexpr int kFirstY = 144;
    static constexpr int kRows = 100;
    static constexpr int kFlipped = 10000;
};

} // namespace verdalune::net

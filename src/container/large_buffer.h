#pragma once
// Room for the large byte buffers of an open save: the image and the copies
// of its tables. On Linux, touching that much fresh memory one 4 KiB page
// at a time costs more than reading and locating the whole save, so the
// room is marked for transparent huge pages before it is first written.
// Elsewhere it is an ordinary reserve.
#include <cstddef>

#include "container/codec.h"

namespace container {

// Reserves room for `size` bytes in `bytes` (kept empty or as it is) and
// marks it as above; a hint, whose failure only costs speed.
void reserveLarge(Bytes& bytes, std::size_t size);

// `bytes` becomes a copy of `from`, in room reserved by reserveLarge.
void assignLarge(Bytes& bytes, ByteSpan from);

}  // namespace container

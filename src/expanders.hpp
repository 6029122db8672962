// The ten expanders, one per derive. Each runs after the frame has parsed
// the item and returns the implementation tokens or a failure. Names with a
// trailing underscore are C++ keywords without it.
#ifndef ZARN_DERIVE_EXPANDERS_HPP
#define ZARN_DERIVE_EXPANDERS_HPP

#include "frame.hpp"

namespace zd {

Expanded from_primitive(const Expansion &ex, const Item &item);
Expanded to_primitive(const Expansion &ex, const Item &item);
Expanded zarn_cast(const Expansion &ex, const Item &item);

Expanded unsigned_(const Expansion &ex, const Item &item);
Expanded signed_(const Expansion &ex, const Item &item);
Expanded zero(const Expansion &ex, const Item &item);
Expanded one(const Expansion &ex, const Item &item);
Expanded zarn(const Expansion &ex, const Item &item);
Expanded zarn_ops(const Expansion &ex, const Item &item);
Expanded float_(const Expansion &ex, const Item &item);

}  // namespace zd

#endif

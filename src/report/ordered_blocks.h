// The blocks of a long text made on several threads at once and written in
// their order, with only a few of them held at any time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace report {

// Makes blocks 0 to `count` - 1 with `make(text, block)`, which appends
// block `block` to `text`, on up to `threads` threads (0: one per
// processor; so `make` must be safe to call so), and hands each to
// `write` in order on the calling thread, which makes blocks too while it
// waits. What `make` or `write` throws comes out here, once every helper
// has ended. When the system cannot start a helper, those that started do
// its share.
void write_blocks_in_order(std::size_t count, unsigned threads,
                           const std::function<void(std::string&, std::size_t)>& make,
                           const std::function<void(const std::string&)>& write);

}  // namespace report

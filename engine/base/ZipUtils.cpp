#include "base/ZipUtils.h"

#include <zlib.h>

#include <algorithm>

namespace cocos2d {

bool ZipUtils::inflateMemory(const unsigned char* in, size_t length,
                             std::vector<unsigned char>& out, size_t limit) {
    out.clear();
    if (in == nullptr || length == 0) {
        return false;
    }
    z_stream stream{};
    // 15 window bits + 32: zlib detects a gzip or a zlib header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(length);
    // Room for one byte past the limit tells a stream that ends there from one that goes on.
    const size_t capacity = limit + 1;
    out.resize(std::min(capacity, length * 4 + 256));
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out >= out.size()) {
            if (out.size() >= capacity) {
                break;
            }
            out.resize(std::min(capacity, out.size() * 2));
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && stream.avail_out > 0) {
            break;  // input ended before the stream did
        }
        if (status == Z_BUF_ERROR) {
            status = Z_OK;
        }
    }
    size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced > limit) {
        out.clear();
        return false;
    }
    out.resize(produced);
    return true;
}

}  // namespace cocos2d

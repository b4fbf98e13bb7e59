// A decoded picture: RGBA8, rows top-down, straight (not premultiplied) alpha. Only PNG, found
// from the content, never from the file name, and at most 8192 pixels a side. Leaves out the
// other formats, saving and compressed GPU formats.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cocos2d {

class Image {
public:
    // False (and one log line naming the file) when the file is missing or not a picture.
    bool initWithImageFile(const std::string& path);
    // Decodes a picture held in memory; `name` only labels the log line.
    bool initWithImageData(const unsigned char* data, size_t length,
                           const std::string& name = "image data");

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const unsigned char* getData() const { return _data.data(); }
    size_t getDataLen() const { return _data.size(); }
    bool hasPremultipliedAlpha() const { return false; }
    const std::string& getFilePath() const { return _filePath; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<unsigned char> _data;
    std::string _filePath;
};

}  // namespace cocos2d

#pragma once
// The open save: the whole file in memory with its path parts and kind.
#include <string>

#include "container/codec.h"
#include "container/save_kind.h"

namespace container {

struct SaveImage {
  Bytes bytes;            // the file as read, rewritten in place by each save
  std::string fullPath;   // target of the next save
  std::string fileName;   // shown in the caption
  std::string extension;  // of the file opened; names every backup, also after Save As
  SaveKind kind = SaveKind::None;
};

}  // namespace container

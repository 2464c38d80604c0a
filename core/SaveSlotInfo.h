#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class Image;

// What the screens show of one save slot: read from the save's header only.
struct SaveSlotInfo {
  SaveSlotInfo() = default;
  ~SaveSlotInfo() { Free(); }
  SaveSlotInfo(const SaveSlotInfo&) = delete;
  SaveSlotInfo& operator=(const SaveSlotInfo&) = delete;
  // Frees the thumbnail and the texts.
  void Free();

  u32 version = 0;
  u32 slot = 0;
  String mapTitle;
  String description;
  Image* thumbnail = nullptr;  // owned
};

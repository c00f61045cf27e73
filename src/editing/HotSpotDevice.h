#pragma once
// What a hit test of hot spots needs from the device that shows the page: the
// pixel of a page point, so that its tolerance is measured in device pixels.
#include "formula/RealPoint.h"
#include "platform/Canvas.h"

class IHotSpotDevice {
 public:
  virtual ~IHotSpotDevice() = default;
  virtual TPoint PageToDevice(TRealPoint page) const = 0;
};

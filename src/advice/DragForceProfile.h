#pragma once

#include <optional>
#include <vector>

#include "advice/AxialForceProfile.h"
#include "wellpath/DragStudy.h"

// One operation's axial force by height above the bit, compression positive, read from a drag
// study: linear between the element ends.
class CDragForceLine {
  public:
    CDragForceLine(const DragStudy& study, Motion operation);
    double ForceAt(double heightFeet) const;

  private:
    std::vector<double> heights_;
    std::vector<double> compression_;
};

// The worse of drilling and sliding for the neutral-point margin: the lesser compression at a
// compression placement, the lesser tension at a tension placement. The neutral point is the
// higher of the two, which puts more of the string in compression.
class WorseDragProfile : public AxialForceProfile {
  public:
    WorseDragProfile(const DragStudy& study, bool tensionPlacement);
    double ForceAt(double heightFeet) const override;
    std::optional<double> NeutralHeight() const override;

  private:
    CDragForceLine drilling_;
    CDragForceLine sliding_;
    std::optional<double> neutral_;
    bool tensionPlacement_;
};

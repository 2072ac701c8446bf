#pragma once

#include <optional>

#include "advice/BlowSettings.h"

// The job's blow settings as the study file keeps them, in either of the JSON library's object
// types (the study file's sorted one, `zal advise`'s ordered one): only what they set, since an
// unset trip load or stroke is the job's own.
template <class JsonObject>
JsonObject BlowSettingsJson(const BlowSettings& blow) {
    JsonObject json = JsonObject::object();
    const auto put = [&json](const char* key, const std::optional<double>& value) {
        if (value) {
            json[key] = *value;
        }
    };
    put("tripLoadUp", blow.tripLoadUp);
    put("tripLoadDown", blow.tripLoadDown);
    put("strokeUp", blow.strokeUp);
    put("strokeDown", blow.strokeDown);
    json["residual"] = blow.residual;
    put("stuckDepth", blow.stuckDepth);
    json["stuckAtJar"] = blow.stuckAtJar;
    if (const auto& a = blow.accelerator) {
        json["accelerator"] = {{"stiffness", a->stiffness},
                               {"precharge", a->precharge},
                               {"stroke", a->strokeInches},
                               {"distance", a->distanceFeet}};
    }
    return json;
}

/*
 * Builds component and connection records from literal values so that tests can assemble drill
 * strings without loading the item tables. The builders return finished records by value, and
 * Stored captures what an operation writes to an archive.
 */
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Archive.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/GaugeItem.h"
#include "model/MotorItem.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"

#include <gtest/gtest.h>

// Table records as the item database would hold them, for building strings in tests.
namespace fixtures {

// The argument between diameter and weight is fixed at 0.0, so a test that depends on it has to
// call SetPipe itself.
inline CPipeItem Pipe(std::string_view name, double od, double weightPerFoot, std::int32_t kind) {
    CPipeItem pipe;
    pipe.SetPipe(name, od, 0.0, weightPerFoot, kind);
    return pipe;
}

inline CGaugeItem Gauge(const std::vector<std::string>& fields, std::int32_t variant = 1) {
    CGaugeItem gauge(variant);
    gauge.SetFromFields(fields, 0.0);
    return gauge;
}

inline CShockToolItem Shock(const std::vector<std::string>& fields) {
    CShockToolItem tool;
    tool.SetFromFields(fields);
    return tool;
}

inline CMotorItem Motor(const std::vector<std::string>& fields) {
    CMotorItem motor;
    motor.SetFromFields(fields, 0.0);
    return motor;
}

inline CBitItem Bit(const std::vector<std::string>& fields) {
    CBitItem bit(1);
    bit.SetFromFields(fields, 0.0);
    return bit;
}

inline CConnection Connection(std::string_view name, double minOD, double maxOD) {
    CConnection connection;
    connection.SetConnection(name, minOD, maxOD);
    return connection;
}

// The bytes an archive in store mode writes for the given operation.
template <class StoreFn>
std::string Stored(StoreFn store) {
    // The stream is declared before the archive, so it outlives it. Closing precedes out.str(),
    // because the archive's destructor would run only after the result was taken.
    std::ostringstream out(std::ios::binary);
    Archive ar(out);
    store(ar);
    EXPECT_TRUE(ar.Close());
    return out.str();
}

}  // namespace fixtures

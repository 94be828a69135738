/*
 * Turns a record into 24 bytes and back; both field lists must keep the same order.
 */
#include "persistence/SaveRecord.h"

#include "persistence/DeSerializer.h"
#include "persistence/Serializer.h"

void SaveRecord::Read(DeSerializer& in) {
    // Filled first, since GetInt can throw midway.
    SaveRecord read;
    for (int32_t* field : {&read.id, &read.x, &read.y, &read.z, &read.visible, &read.mirrored})
        *field = in.GetInt();
    *this = read;
}

void SaveRecord::Write(Serializer& out) const {
    for (int32_t value : {id, x, y, z, visible, mirrored}) out.PutInt(value);
}

#pragma once

class Serializer;
class DeSerializer;

// An object that can write itself to a binary stream and read itself back. The reader
// must know the layout: the stream holds bare integers and strings, no type marks.
class CSerializable {
public:
    virtual void Serialize(Serializer& out) = 0;
    virtual void DeSerialize(DeSerializer& in) = 0;

protected:
    // Never deleted through this interface, so no virtual destructor.
    ~CSerializable() = default;
};

#pragma once

#include "framework/io/StoredKinds.h"

namespace Thalor::Framework::IO {

/// Reads what a BinarySaveStream wrote. Throws EndOfDataError when the data runs out and DataFormatError when it is
/// malformed. No count in the data is trusted: memory grows only as items arrive.
class BinaryLoadStream {
public:
    virtual ~BinaryLoadStream() = default;

    virtual int32_t ReadInt() = 0;
    virtual uint32_t ReadUInt() = 0;
    virtual int64_t ReadLong() = 0;
    virtual uint64_t ReadULong() = 0;
    virtual int16_t ReadShort() = 0;
    virtual uint16_t ReadUShort() = 0;
    virtual uint8_t ReadByte() = 0;
    virtual int8_t ReadSByte() = 0;
    virtual float ReadFloat() = 0;
    virtual double ReadDouble() = 0;
    virtual bool ReadBoolean() = 0;
    virtual std::optional<std::string> ReadString() = 0;

    /// Reads a value of any stored kind. Records, alone or in a list, are made by `factory` when one is given; one
    /// that was saved as absent comes back as a blank record.
    template <class T, class... Factory>
    T Read(const Factory&... factory)
    {
        T value = BlankValue<T>(factory...);
        if constexpr (RecordSlot<T>)
            ReadSavable(*RecordIn(value));
        else
            Fill(value, factory...);
        return value;
    }

    /// Loads `record`, unless it was saved as absent, and returns it.
    template <std::derived_from<IStreamable> T>
    T& ReadSavable(T& record)
    {
        if (ReadBoolean())
            static_cast<IStreamable&>(record).Load(*this);
        return record;
    }

    template <std::invocable Factory>
    auto ReadSavable(const Factory& factory)
    {
        return Read<decltype(factory())>(factory);
    }

    template <std::invocable Factory>
    auto ReadSavableArray(const Factory& factory)
    {
        return Read<std::vector<decltype(factory())>>(factory);
    }

protected:
    /// The next `count` bytes, or those that remain.
    virtual Bytes ReadBytes(size_t count) = 0;

private:
    void Fill(int32_t& value) { value = ReadInt(); }
    void Fill(uint32_t& value) { value = ReadUInt(); }
    void Fill(int64_t& value) { value = ReadLong(); }
    void Fill(uint64_t& value) { value = ReadULong(); }
    void Fill(int16_t& value) { value = ReadShort(); }
    void Fill(uint16_t& value) { value = ReadUShort(); }
    void Fill(uint8_t& value) { value = ReadByte(); }
    void Fill(int8_t& value) { value = ReadSByte(); }
    void Fill(float& value) { value = ReadFloat(); }
    void Fill(double& value) { value = ReadDouble(); }
    void Fill(bool& value) { value = ReadBoolean(); }
    void Fill(std::string& text) { text = ReadString().value_or(""); }
    void Fill(std::optional<std::string>& text) { text = ReadString(); }
    void Fill(Bytes& bytes);

    template <Enumeration T>
    void Fill(T& value)
    {
        value = static_cast<T>(ReadInt());
    }

    template <Composite T>
    void Fill(T& value)
    {
        VisitParts(value, [this](std::string_view, auto& part) { this->Fill(part); });
    }

    template <class T, class... Factory>
    void Fill(std::vector<T>& items, const Factory&... factory)
    {
        for (int32_t left = ReadCount(); left > 0; --left)
            items.push_back(Read<T>(factory...));
    }

    int32_t ReadCount();

public:
    // Read<T> by name, for records that are loaded by hand.
    auto ReadVector2() { return Read<Vector2>(); }
    auto ReadVector3() { return Read<Vector3>(); }
    auto ReadVector4() { return Read<Vector4>(); }
    auto ReadQuaternion() { return Read<Quaternion>(); }
    auto ReadColor() { return Read<Color>(); }
    auto ReadRect() { return Read<Rect>(); }
    auto ReadPlane() { return Read<Plane>(); }
    auto ReadBounds() { return Read<Bounds>(); }
    auto ReadRay() { return Read<Ray>(); }
    auto ReadMatrix4x4() { return Read<Matrix4>(); }
    auto ReadIntArray() { return Read<std::vector<int32_t>>(); }
    auto ReadUIntArray() { return Read<std::vector<uint32_t>>(); }
    auto ReadLongArray() { return Read<std::vector<int64_t>>(); }
    auto ReadULongArray() { return Read<std::vector<uint64_t>>(); }
    auto ReadShortArray() { return Read<std::vector<int16_t>>(); }
    auto ReadUShortArray() { return Read<std::vector<uint16_t>>(); }
    auto ReadByteArray() { return Read<std::vector<uint8_t>>(); }
    auto ReadSByteArray() { return Read<std::vector<int8_t>>(); }
    auto ReadFloatArray() { return Read<std::vector<float>>(); }
    auto ReadDoubleArray() { return Read<std::vector<double>>(); }
    auto ReadBooleanArray() { return Read<std::vector<bool>>(); }
    auto ReadStringArray() { return Read<std::vector<std::string>>(); }
    auto ReadVector2Array() { return Read<std::vector<Vector2>>(); }
    auto ReadVector3Array() { return Read<std::vector<Vector3>>(); }
    auto ReadVector4Array() { return Read<std::vector<Vector4>>(); }
    auto ReadQuaternionArray() { return Read<std::vector<Quaternion>>(); }
    auto ReadColorArray() { return Read<std::vector<Color>>(); }
    auto ReadRectArray() { return Read<std::vector<Rect>>(); }
    auto ReadPlaneArray() { return Read<std::vector<Plane>>(); }
    auto ReadBoundsArray() { return Read<std::vector<Bounds>>(); }
    auto ReadRayArray() { return Read<std::vector<Ray>>(); }
    auto ReadMatrix4x4Array() { return Read<std::vector<Matrix4>>(); }
};

}  // namespace Thalor::Framework::IO

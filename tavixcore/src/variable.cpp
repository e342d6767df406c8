/*
 * Holds one value that is nothing, an integer, a string or an array of strings; the type field
 * tells which of the fields may be read. Copies of an array value share one counted block, and an
 * element write by a holder that shares it first gives that holder a copy of its own. An index of
 * -1 names the whole value, and an index of zero or more names an array element. Reads outside
 * these cases give "" or 0, and such writes do nothing.
 */
#include "variable.h"

#include <new>

// The strings of an array value, in one block after this header, shared by
// every copy of the value; an element write by one holder first gives it a
// block of its own.
struct Variable::Array {
  int holders;
  int count;

  HString* elements() {
    static_assert(alignof(HString) <= sizeof(Array), "the strings follow the header aligned");
    return reinterpret_cast<HString*>(this + 1);
  }

  // count empty strings, or copies of from's when given.
  static Array* create(int count, Array* from) {
    // The header and count strings take one allocation; for a count of 3 that is sizeof(Array)
    // plus 3 * sizeof(HString).
    void* block = ::operator new(sizeof(Array) + sizeof(HString) * static_cast<size_t>(count));
    // The count rises only after each string is built, so the release in the catch destroys just
    // the strings that exist.
    Array* array = new (block) Array{1, 0};
    try {
      for (; array->count < count; ++array->count) {
        new (array->elements() + array->count)
            HString(from ? from->elements()[array->count] : HString());
      }
    } catch (...) {
      array->release();
      throw;
    }
    return array;
  }

  void release() {
    // The strings and the block live until the last holder lets go.
    if (--holders > 0) return;
    for (int i = 0; i < count; ++i) elements()[i].~HString();
    ::operator delete(this);
  }
};

namespace {

// Values outside the enum become TypeNone, so later type checks only meet known kinds.
Variable::VarType knownType(Variable::VarType type) {
  switch (type) {
    case Variable::TypeNone:
    case Variable::TypeInt:
    case Variable::TypeString:
    case Variable::TypeStringArray:
      return type;
  }
  return Variable::TypeNone;
}

}  // namespace

Variable::Variable(VarType type, int count) : m_type(knownType(type)), m_int(0), m_array(nullptr) {
  // A count of zero or less leaves no block, so getCount gives 0 and element reads give "".
  if (m_type == TypeStringArray && count > 0) m_array = Array::create(count, nullptr);
}

Variable::Variable(const Variable& other)
    : m_type(other.m_type), m_int(other.m_int), m_text(other.m_text), m_array(other.m_array) {
  // The copy shares the block, so one more holder keeps it alive.
  if (m_array != nullptr) ++m_array->holders;
}

Variable::Variable(Variable&& other) noexcept
    : m_type(other.m_type),
      m_int(other.m_int),
      m_text(static_cast<HString&&>(other.m_text)),
      m_array(other.m_array) {
  // The moved-from value is left as TypeNone without a block, so its destructor releases nothing.
  other.m_type = TypeNone;
  other.m_array = nullptr;
}

Variable::~Variable() {
  clear();
}

Variable::VarType Variable::getType() const {
  return m_type;
}

const char* Variable::getStringValue(int index) const {
  if (index == -1 && m_type == TypeString) return m_text.GetStr();
  // getCount is 0 without a block, so m_array is only dereferenced when it exists.
  if (index >= 0 && index < getCount()) return m_array->elements()[index].GetStr();
  return "";
}

int Variable::getIntValue(int index) const {
  return (index == -1 && m_type == TypeInt) ? m_int : 0;
}

int Variable::getCount() const {
  return m_array == nullptr ? 0 : m_array->count;
}

void Variable::setValue(int value, int index) {
  if (index != -1) return;
  clear();
  m_type = TypeInt;
  m_int = value;
}

void Variable::setValue(const char* value, int index) {
  if (index == -1) {
    m_text = value;  // first: a failed copy leaves the value as it was
    if (m_array != nullptr) m_array->release();
    m_array = nullptr;
    m_int = 0;
    m_type = TypeString;
    return;
  }
  if (index < 0 || index >= getCount()) return;
  // With two holders, this one gets a new copy with one holder, and the shared block drops to one
  // holder.
  if (m_array->holders > 1) {
    Array* own = Array::create(m_array->count, m_array);
    m_array->release();
    m_array = own;
  }
  m_array->elements()[index] = value;
}

void Variable::takeString(HString&& text) {
  clear();
  m_text = static_cast<HString&&>(text);
  m_type = TypeString;
}

Variable& Variable::operator=(const Variable& other) {
  // The copy is built before anything changes, so a copy that throws leaves *this as it was.
  if (this != &other) *this = Variable(other);
  return *this;
}

Variable& Variable::operator=(Variable&& other) noexcept {
  if (this != &other) {
    // This value's own block is released before it takes the other's.
    clear();
    m_type = other.m_type;
    m_int = other.m_int;
    m_text = static_cast<HString&&>(other.m_text);
    m_array = other.m_array;
    other.m_type = TypeNone;
    other.m_array = nullptr;
  }
  return *this;
}

void Variable::clear() {
  if (m_array != nullptr) m_array->release();
  m_array = nullptr;
  m_text.Empty();
  m_type = TypeNone;  // the integer is read only while the type says so
}

#pragma once
#include "core/ScriptToken.h"
#include "core/ScriptValue.h"
#include "platform/PointerStack.h"
#include "platform/String.h"
#include "platform/Types.h"

class GameCore;
class ScriptContext;

// The codes of the error table; a run's result is one of them.
enum ScriptErrorCode : u32 {
  kScriptOk = 0,
  kScriptInvalidToken = 1,
  kScriptEndOfString = 2,
  kScriptEmptyProg = 3,
  kScriptLvalueRequired = 4,
  kScriptOpenRequired = 5,
  kScriptUnexpectedSemicolon = 6,
  kScriptUnexpectedClose = 7,
  kScriptEmptyFunc = 8,
  kScriptUnexpectedBlockClose = 9,
  kScriptElseWithoutIf = 10,
  kScriptUnexpectedEnd = 11,
  kScriptNotAnObject = 12,
  kScriptMemberRequired = 13,
  kScriptInvalidProperty = 14,
  kScriptInvalidMethod = 15,
  // Raised by nothing else: a script nested deeper than the interpreter
  // follows (parentheses, operator chains, if-statements) ends with it.
  kScriptTooDeep = 16,
  kScriptNotImplemented = 17,
  kScriptParameterRequired = 18,
  kScriptRvalueRequired = 19,
  kScriptReturn = 20,
  kScriptErrorInMethod = 21,
  kScriptUnenclosedBlocks = 22,
  kScriptInvalidCloseBlocks = 23,
};

struct ScriptKeyword {
  u32 kind;
  const char* text;
  u32 length;
  u32 code;
};

struct ScriptError {
  u32 code;
  const char* text;
};

struct ScriptVariable {
  String name;
  ScriptValue value;
};

// One value on the interpreter's stack: a copy, and the variable it came
// from (none for a computed value).
struct ScriptStackEntry {
  ScriptValue* target = nullptr;
  ScriptValue value;
};

// The compiler and interpreter of the map scripts. One engine runs one
// script at a time for one host; nothing of a run survives it.
class ScriptEngine {
 public:
  static constexpr int kErrorCount = 24;
  static constexpr int kKeywordCount = 36;
  // Nesting the interpreter follows before it ends the script with
  // kScriptTooDeep: deep enough for any hand-written script, far below
  // what the stack holds.
  static constexpr i32 kMaxDepth = 256;

  ScriptEngine();
  ~ScriptEngine();
  ScriptEngine(const ScriptEngine&) = delete;
  ScriptEngine& operator=(const ScriptEngine&) = delete;

  void Init(GameCore* owner);
  void Reset();

  // Source text to resolved tokens and variables; 1 on success, else 0
  // with the failing step's code in errorCode.
  i32 Compile(const char* text, ScriptContext* context);
  // A stored script's tokens. They are copied, not borrowed: a script may
  // change the map, and the map's links (and their tokens) with it, while
  // it runs.
  i32 LoadTokens(const PointerStack<ScriptToken>* list, ScriptContext* context);
  // 1 when the script compiled and ran to its end or to a return. A call
  // while a script runs (a nested run) is refused with 0 and changes
  // nothing of the running script.
  i32 RunSource(const char* text, ScriptContext* context);
  i32 RunTokens(const PointerStack<ScriptToken>* list, ScriptContext* context);
  // The result code of the tokens now loaded: 0, 20 or an error code.
  u32 Execute();
  // 1 while RunSource or RunTokens is running a script.
  int IsRunning() const { return busy_ != 0; }

  ScriptVariable* FindVariable(const char* name) const;
  // The error table's text for a code; "" outside it.
  const char* ErrorText(u32 code) const;
  // Moves the compiled tokens to list (the data builder stores them);
  // the engine keeps none. 0 when the tokens are not the engine's own.
  i32 TakeTokens(PointerStack<ScriptToken>& list);
  // Copies one stored token (the token type cannot be copied itself).
  static ScriptToken* CopyToken(const ScriptToken& from);

  // The compile steps; each answers its error code.
  u32 Tokenize(const char* text);
  u32 ResolveNames();
  u32 CollectVariables();
  u32 CheckBlocks();
  // The keyword row matching at text, or -1.
  i32 MatchKeyword(const char* text) const;

  GameCore* game;
  ScriptContext* host;
  ScriptError errors[kErrorCount];
  ScriptKeyword keywords[kKeywordCount];
  u32 borrowedTokens;
  PointerStack<ScriptToken> tokens;
  PointerStack<ScriptVariable> variables;
  PointerStack<ScriptStackEntry> stack;
  u8 line;
  i32 position;
  String errorText;
  u32 errorLine;
  u32 errorCode;
  i32 parenDepth;
  // The result of the last RunSource or RunTokens (a compile error, or the
  // run's code), kept for diagnostics after Reset.
  u32 lastResult;

 private:
  // Tokenizer
  const char* SkipBlanksAndComments(const char* p);
  void AddToken(u8 code, const char* text, i32 textLength);
  const char* ReadNumber(const char* p);
  const char* ReadIdentifier(const char* p);
  const char* ReadString(const char* p, u32& code);
  u32 Fail(u32 code, const char* text, u32 atLine);
  u32 FailAt(u32 code, const ScriptToken* token);
  u32 Succeed();
  i32 NextRealToken(i32 from) const;

  // Interpreter
  ScriptToken* CurrentToken();
  void Consume() { ++position; }
  int CurrentIs(u8 code);
  u32 RunBlock(int wholeScript);
  u32 RunStatement();
  u32 RunIf();
  u32 SkipBranch();
  u32 SkipBraced();
  u32 EvalExpression(u8 terminator, int closesParen);
  u32 ApplyOperator(u8 code);
  u32 CallBuiltin(int& pushed);
  u32 CallObjectMember(int& pushed);
  u32 ReadArguments(ScriptValue& a1, ScriptValue& a2);
  u32 RunBuiltin(u8 code, ScriptValue& a1, ScriptValue& a2, int& pushed);
  void Push(const ScriptValue& value, ScriptValue* target);
  void PushLiteral(const ScriptToken& token);
  ScriptStackEntry* Pop() { return stack.Pop(); }
  void DropTo(i32 count);
  ColourValue MessageColour(const ScriptValue& name) const;
  void ClearTokens();

  i32 depth_;
  u32 busy_;
};

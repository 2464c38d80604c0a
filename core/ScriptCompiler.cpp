// The compiling half of the ScriptEngine: its tables, the tokenizer, name
// resolution, variables and the block check.
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "platform/TextHelpers.h"

namespace {

// The length column must match the text, as it sets both how much MatchKeyword compares and how
// far Tokenize moves on. Greater-or-equal is spelled "=>"; ">=" matches no row and ends as an
// invalid token.
const ScriptKeyword kKeywords[ScriptEngine::kKeywordCount] = {
    {kKindStatement, "if", 2, kTokenIf},
    {kKindStatement, "else", 4, kTokenElse},
    {kKindStatement, "return", 6, kTokenReturn},
    {kKindBuiltin, "default", 7, kTokenDefault},
    {kKindBuiltin, "random", 6, kTokenRandom},
    {kKindBuiltin, "message", 7, kTokenMessage},
    {kKindBuiltin, "dialog", 6, kTokenDialog},
    {kKindBuiltin, "nextpage", 8, kTokenNextPage},
    {kKindBuiltin, "nextstate", 9, kTokenNextState},
    {kKindBuiltin, "question", 8, kTokenQuestion},
    {kKindBuiltin, "answer", 6, kTokenAnswer},
    {kKindBuiltin, "gettime", 7, kTokenGetTime},
    {kKindOperator, "!=", 2, kTokenNotEquals},
    {kKindOperator, "&&", 2, kTokenAnd},
    {kKindOperator, "++", 2, kTokenIncrement},
    {kKindOperator, "--", 2, kTokenDecrement},
    {kKindOperator, "<=", 2, kTokenLessOrEqual},
    {kKindOperator, "==", 2, kTokenEquals},
    {kKindOperator, "=>", 2, kTokenGreaterOrEqual},
    {kKindOperator, "||", 2, kTokenOr},
    {kKindOperator, "!", 1, kTokenNot},
    {kKindOperator, "=", 1, kTokenAssign},
    {kKindOperator, "+=", 2, kTokenAddAssign},
    {kKindOperator, "-=", 2, kTokenSubtractAssign},
    {kKindOperator, "*=", 2, kTokenMultiplyAssign},
    {kKindOperator, "/=", 2, kTokenDivideAssign},
    {kKindOperator, "%=", 2, kTokenRemainderAssign},
    {kKindOperator, "+", 1, kTokenPlus},
    {kKindOperator, "-", 1, kTokenMinus},
    {kKindOperator, "*", 1, kTokenTimes},
    {kKindOperator, "/", 1, kTokenDivide},
    {kKindOperator, "%", 1, kTokenRemainder},
    {kKindOperator, "&", 1, kTokenBitAnd},
    {kKindOperator, "|", 1, kTokenBitOr},
    {kKindOperator, "<", 1, kTokenLess},
    {kKindOperator, ">", 1, kTokenGreater},
};

// ErrorText uses the code as an index, so each row must stand at the position equal to its code.
const ScriptError kErrors[ScriptEngine::kErrorCount] = {
    {kScriptOk, "no error"},
    {kScriptInvalidToken, "invalid token"},
    {kScriptEndOfString, "end of string"},
    {kScriptEmptyProg, "empty prog"},
    {kScriptLvalueRequired, "lvalue required"},
    {kScriptOpenRequired, "( required"},
    {kScriptUnexpectedSemicolon, "unexpected ;"},
    {kScriptUnexpectedClose, "unexpected )"},
    {kScriptEmptyFunc, "empty func"},
    {kScriptUnexpectedBlockClose, "unexpected }"},
    {kScriptElseWithoutIf, "else without if"},
    {kScriptUnexpectedEnd, "unexpected end of file"},
    {kScriptNotAnObject, "not an object"},
    {kScriptMemberRequired, "property/method required"},
    {kScriptInvalidProperty, "invalid property"},
    {kScriptInvalidMethod, "invalid method"},
    {kScriptTooDeep, "invalid define"},  // the only text the table has for it
    {kScriptNotImplemented, "not implemented"},
    {kScriptParameterRequired, "parameter required"},
    {kScriptRvalueRequired, "rvalue required"},
    {kScriptReturn, "return"},
    {kScriptErrorInMethod, "error in method"},
    {kScriptUnenclosedBlocks, "unenclosed block(s)"},
    {kScriptInvalidCloseBlocks, "invalid close block(s)"},
};

// How much of the source a failed match reports.
const i32 kErrorSourceLength = 20;

int IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
int IsDigit(char c) { return c >= '0' && c <= '9'; }

// What may follow a statement or built-in word, and an operator. The end of
// the text follows nothing.
int FollowsWord(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '(' || c == ';'; }
// The characters left out matter: as "=" is not accepted here, the row "=" cannot match the start
// of "==". For the same reason "x=-1" fails at "=", while "x= -1" is read.
int FollowsOperator(char c) {
  return IsLetter(c) || IsDigit(c) || FollowsWord(c) || c == '!' || c == '"' || c == '\'';
}

u8 PunctuationCode(char c) {
  switch (c) {
    case ',': return kTokenComma;
    case ';': return kTokenSemicolon;
    case '.': return kTokenDot;
    case '(': return kTokenOpen;
    case ')': return kTokenClose;
    case '{': return kTokenBlockOpen;
    case '}': return kTokenBlockClose;
    default: return 0;
  }
}

}  // namespace

ScriptEngine::ScriptEngine()
    : game(nullptr),
      host(nullptr),
      errors(),
      keywords(),
      borrowedTokens(0),
      tokens(10),
      variables(10),
      stack(10),
      line(0),
      position(0),
      errorText(),
      errorLine(0),
      errorCode(0),
      parenDepth(0),
      lastResult(0),
      depth_(0),
      busy_(0) {
  // Reset decides which tokens are deleted.
  tokens.owns = 0;
}

ScriptEngine::~ScriptEngine() { Reset(); }

// Must run before Compile. With the table still empty MatchKeyword finds nothing, so "if" would
// become a plain name and "+" an invalid token.
void ScriptEngine::Init(GameCore* owner) {
  game = owner;
  for (int i = 0; i < kErrorCount; ++i) errors[i] = kErrors[i];
  for (int i = 0; i < kKeywordCount; ++i) keywords[i] = kKeywords[i];
  borrowedTokens = 0;
}

// Tokens are deleted only when the engine owns them; borrowed ones are just dropped by setting the
// count to 0. The flag is cleared last because the deletion depends on it.
void ScriptEngine::ClearTokens() {
  if (!borrowedTokens) {
    for (i32 i = 0; i < tokens.Count(); ++i) delete tokens.Get(i);
  }
  tokens.count = 0;
  borrowedTokens = 0;
}

// Clears the program and its run state but leaves errorText and errorLine, so only errorCode says
// whether an error is current.
void ScriptEngine::Reset() {
  ClearTokens();
  variables.DeleteAll();
  stack.DeleteAll();
  line = 0;
  parenDepth = 0;
  errorCode = 0;
  position = 0;
  depth_ = 0;
}

const char* ScriptEngine::ErrorText(u32 code) const {
  return code < (u32)kErrorCount && errors[code].text ? errors[code].text : "";
}

u32 ScriptEngine::Fail(u32 code, const char* text, u32 atLine) {
  errorCode = code;
  errorText.Assign(text ? text : "");
  errorLine = atLine;
  return code;
}

u32 ScriptEngine::FailAt(u32 code, const ScriptToken* token) {
  return Fail(code, token ? token->text.CStr() : "", token ? token->line : line);
}

u32 ScriptEngine::Succeed() {
  errorCode = 0;
  errorLine = 0;
  return 0;
}

// Returns 1 on success, whereas each pass returns 0 on success. ResolveNames has to come before
// CollectVariables: it gives methods, objects and properties their own codes, and whatever is
// still a plain name then becomes a variable. The context must be prepared first, since names are
// looked up in it.
i32 ScriptEngine::Compile(const char* text, ScriptContext* context) {
  host = context;
  Reset();
  borrowedTokens = 0;
  if (Tokenize(text)) return 0;
  if (ResolveNames()) return 0;
  if (CollectVariables()) return 0;
  if (CheckBlocks()) return 0;
  return 1;
}

// The copy belongs to the engine, so Reset can delete it without touching the source list. A field
// added to ScriptToken has to be copied here as well.
ScriptToken* ScriptEngine::CopyToken(const ScriptToken& from) {
  ScriptToken* token = new ScriptToken;
  token->text.Assign(from.text.CStr());
  token->number = from.number;
  token->valueText.Assign(from.valueText.CStr());
  token->valueIsText = from.valueIsText;
  token->code = from.code;
  token->kind = from.kind;
  token->line = from.line;
  return token;
}

// Takes tokens with the codes they already carry: names are not resolved and blocks not checked
// here. A null list gives an empty program and still returns 1. The list must not be the engine's
// own, which Reset empties before the copying.
i32 ScriptEngine::LoadTokens(const PointerStack<ScriptToken>* list, ScriptContext* context) {
  host = context;
  Reset();
  borrowedTokens = 0;
  if (list) {
    for (i32 i = 0; i < list->Count(); ++i)
      if (const ScriptToken* token = list->Get(i)) tokens.Push(CopyToken(*token));
  }
  CollectVariables();
  return 1;
}

// Moves the tokens to the end of the caller's list; setting the count to 0 keeps ClearTokens from
// deleting them as well. Borrowed tokens are not the engine's to give, so they are refused with 0.
// The variables stay until the next Reset.
i32 ScriptEngine::TakeTokens(PointerStack<ScriptToken>& list) {
  if (borrowedTokens) return 0;
  for (i32 i = 0; i < tokens.Count(); ++i) list.Push(tokens.Get(i));
  tokens.count = 0;
  return 1;
}

// ---------------------------------------------------------------- tokenize

i32 ScriptEngine::MatchKeyword(const char* text) const {
  if (!text) return -1;
  // Words ignore case, so "IF (" matches "if"; the follower check keeps "iffy" from matching and
  // leaves it to ReadIdentifier.
  for (i32 row = 0; row < kKeywordCount; ++row) {
    const ScriptKeyword& keyword = keywords[row];
    if (!keyword.text) continue;
    const u32 n = keyword.length;
    u32 i = 0;
    if (keyword.kind == kKindOperator) {
      while (i < n && text[i] == keyword.text[i]) ++i;
      if (i == n && FollowsOperator(text[n])) return row;
    } else {
      while (i < n && text[i] && CharToLower(text[i]) == CharToLower(keyword.text[i])) ++i;
      if (i == n && FollowsWord(text[n])) return row;
    }
  }
  return -1;
}

void ScriptEngine::AddToken(u8 code, const char* text, i32 textLength) {
  ScriptToken* token = new ScriptToken;
  token->code = code;
  token->kind = ScriptToken::KindForCode(code);
  token->line = line;
  if (text) token->text.AppendN(text, textLength);
  tokens.Push(token);
}

// Comments are taken here, before keywords are tried, so "//" never reaches the divide operator. A
// line end outside a comment leaves a marker token, which ResolveNames steps over through
// NextRealToken.
const char* ScriptEngine::SkipBlanksAndComments(const char* p) {
  for (;;) {
    if (*p == ' ' || *p == '\t' || *p == '\r') {
      ++p;
    } else if (*p == '\n') {
      ++p;
      ++line;
      // Sixteen bytes just fit the longest marker: five for "LINE:", ten for 4294967295 and one
      // for the terminator.
      char marker[16];
      StrFormat(marker, sizeof marker, "LINE:%u", (unsigned)line);
      AddToken(kTokenLine, marker, StrLen(marker));
      tokens.Top()->number = line;
      tokens.Top()->valueText.Assign(marker + 5);
    } else if (p[0] == '/' && p[1] == '/') {
      while (*p && *p != '\r' && *p != '\n') ++p;
      // The line ends of a comment make no line markers.
      while (*p == '\r' || *p == '\n') {
        ++p;
        ++line;
      }
    } else {
      return p;
    }
  }
}

// No sign is read: "-5" becomes a minus operator and the literal 5. The caller has checked that p
// is at a digit.
const char* ScriptEngine::ReadNumber(const char* p) {
  u32 n = 0;
  // Digits beyond 32 bits wrap, as every number the game parses does.
  while (IsDigit(*p)) n = n * 10u + (u32)(*p++ - '0');
  AddToken(kTokenLiteral, nullptr, 0);
  ScriptToken* token = tokens.Top();
  token->number = (i32)n;
  token->valueIsText = 0;
  char digits[12];
  IntToText(token->number, digits);
  // The text is rebuilt from the number, not taken from the source: "007" gives "7", and
  // 4294967295, which wraps, gives "-1".
  token->valueText.Assign(digits);
  return p;
}

const char* ScriptEngine::ReadIdentifier(const char* p) {
  const char* start = p;
  while (IsLetter(*p) || IsDigit(*p)) ++p;
  // A word that is no keyword starts as a plain name; ResolveNames later decides by its neighbours
  // whether it is a method, object or property.
  AddToken(kTokenName, start, (i32)(p - start));
  return p;
}

// The string ends at the same quote that opened it, so "it's" needs double quotes; a backslash
// does not protect a quote. If the closing quote is missing, code is set and the end of the text
// returned.
const char* ScriptEngine::ReadString(const char* p, u32& code) {
  const char quote = *p++;
  const char* start = p;
  while (*p && *p != quote) ++p;
  if (!*p) {
    char shown[kErrorSourceLength + 1];
    StrNCpy(shown, start - 1, kErrorSourceLength);
    code = Fail(kScriptEndOfString, shown, line);
    return p;
  }
  AddToken(kTokenLiteral, nullptr, 0);
  ScriptToken* token = tokens.Top();
  token->valueText.AppendN(start, (i32)(p - start));
  // Both \n and \r in the source become a carriage return, while \p becomes a line feed: a\nb\pc
  // turns into a, CR, b, LF, c.
  token->valueText.ReplaceAll("\\n", "\r");
  token->valueText.ReplaceAll("\\r", "\r");
  token->valueText.ReplaceAll("\\p", "\n");
  token->valueIsText = 1;
  token->number = ParseInt32(token->valueText.CStr());
  code = 0;
  return p + 1;
}

u32 ScriptEngine::Tokenize(const char* text) {
  line = 0;
  const char* p = text ? text : "";
  for (;;) {
    p = SkipBlanksAndComments(p);
    if (!*p) break;
    // Keywords come first, otherwise ReadIdentifier would take "if" as a name.
    const i32 row = MatchKeyword(p);
    if (row >= 0) {
      const ScriptKeyword& keyword = keywords[row];
      AddToken((u8)keyword.code, keyword.text, (i32)keyword.length);
      // The table's kind replaces the one AddToken derived from the code; CheckBlocks relies on it
      // to spot built-in calls.
      tokens.Top()->kind = (u8)keyword.kind;
      p += keyword.length;
      continue;
    }
    if (IsDigit(*p)) {
      p = ReadNumber(p);
    } else if (IsLetter(*p)) {
      p = ReadIdentifier(p);
    } else if (*p == '"' || *p == '\'') {
      u32 code = 0;
      p = ReadString(p, code);
      if (code) return code;
    } else if (u8 code = PunctuationCode(*p)) {
      AddToken(code, p, 1);
      ++p;
    } else {
      char shown[kErrorSourceLength + 1];
      StrNCpy(shown, p, kErrorSourceLength);
      return Fail(kScriptInvalidToken, shown, line);
    }
  }
  return Succeed();
}

// ------------------------------------------------------------ resolve names

i32 ScriptEngine::NextRealToken(i32 from) const {
  for (i32 i = from; i < tokens.Count(); ++i)
    if (tokens.Get(i)->code != kTokenLine) return i;
  return -1;
}

// In "door.open(" the loop first passes over door because a dot follows. The dot then makes door
// an object and open a method, so when the loop reaches open it is no longer a plain name and is
// not looked up again.
u32 ScriptEngine::ResolveNames() {
  i32 previous = -1;
  for (i32 i = NextRealToken(0); i >= 0; previous = i, i = NextRealToken(i + 1)) {
    ScriptToken* token = tokens.Get(i);
    if (token->code == kTokenName) {
      const i32 next = NextRealToken(i + 1);
      // The token after a name decides its role, so a script that ends in a bare name is rejected.
      if (next < 0) return FailAt(kScriptUnexpectedEnd, token);
      const u8 nextCode = tokens.Get(next)->code;
      if (nextCode == kTokenOpen) {
        if (!host || !host->HasMethod(host->running, token->text.CStr()))
          return FailAt(kScriptInvalidMethod, token);
        token->code = token->kind = kTokenMethod;
      } else if (nextCode != kTokenDot && host && host->HasObject(token->text.CStr())) {
        token->code = token->kind = kTokenObject;
      }
    } else if (token->code == kTokenDot) {
      const i32 member = NextRealToken(i + 1);
      // The token after the member tells a method from a property, so a dot needs one token before
      // it and two after.
      const i32 after = member >= 0 ? NextRealToken(member + 1) : -1;
      if (previous < 0 || after < 0) return FailAt(kScriptNotAnObject, token);
      ScriptToken* object = tokens.Get(previous);
      if (object->code != kTokenName || !host || !host->HasObject(object->text.CStr()))
        return FailAt(kScriptNotAnObject, object);
      object->code = object->kind = kTokenObject;
      ScriptToken* name = tokens.Get(member);
      const u8 afterCode = tokens.Get(after)->code;
      // Chains are refused: in "a.b.c" the first dot already fails because another dot follows b.
      if (name->code != kTokenName || afterCode == kTokenDot) return FailAt(kScriptNotAnObject, name);
      if (afterCode == kTokenOpen) {
        if (!host->HasMethodByName(object->text.CStr(), name->text.CStr()))
          return FailAt(kScriptInvalidMethod, name);
        name->code = name->kind = kTokenMethod;
      } else {
        if (!host->HasQueryByName(object->text.CStr(), name->text.CStr()))
          return FailAt(kScriptInvalidProperty, name);
        name->code = name->kind = kTokenProperty;
      }
    }
  }
  return Succeed();
}

// Names are compared by exact case, unlike keywords, so "gold" and "Gold" are two variables. A
// name used many times gets one entry, as FindVariable is asked first.
u32 ScriptEngine::CollectVariables() {
  for (i32 i = 0; i < tokens.Count(); ++i) {
    const ScriptToken* token = tokens.Get(i);
    if (token->code != kTokenName || FindVariable(token->text.CStr())) continue;
    ScriptVariable* variable = new ScriptVariable;
    variable->name.Assign(token->text.CStr());
    variable->value.SetNumber(0);
    variables.Push(variable);
  }
  return Succeed();
}

ScriptVariable* ScriptEngine::FindVariable(const char* name) const {
  if (!name) return nullptr;
  for (i32 i = 0; i < variables.Count(); ++i) {
    ScriptVariable* variable = variables.Get(i);
    if (StrCmp(variable->name.CStr(), name) == 0) return variable;
  }
  return nullptr;
}

// ------------------------------------------------------------ check blocks

u32 ScriptEngine::CheckBlocks() {
  i32 balance = 0;
  const ScriptToken* firstOpen = nullptr;
  const ScriptToken* lastClose = nullptr;
  const i32 n = tokens.Count();
  for (i32 i = 0; i < n; ++i) {
    const ScriptToken* token = tokens.Get(i);
    if (token->code == kTokenBlockOpen) {
      ++balance;
      if (!firstOpen) firstOpen = token;
    } else if (token->code == kTokenBlockClose) {
      --balance;
      lastClose = token;
    } else if (token->kind == kKindBuiltin || token->code == kTokenMethod) {
      // A call's parentheses must pair up before its statement ends.
      i32 count = 0;
      // For message(random(5)); the count runs 1, 2, 1, 0 and the loop stops at the last ")". With
      // message("a"; it is still 1 at the semicolon, which is an error.
      i32 j = i + 1;
      for (; j < n; ++j) {
        const ScriptToken* inner = tokens.Get(j);
        if (inner->code == kTokenOpen) {
          ++count;
        } else if (inner->code == kTokenClose) {
          if (--count < 0) return FailAt(kScriptUnexpectedClose, inner);
          if (count == 0) break;
        } else if (inner->code == kTokenSemicolon) {
          if (count != 0) return FailAt(kScriptUnexpectedSemicolon, inner);
          break;
        }
      }
      // The outer loop goes on after the call; calls nested inside it were covered by the same
      // count.
      i = j;
    }
  }
  if (balance > 0) return FailAt(kScriptUnenclosedBlocks, firstOpen);
  if (balance < 0) return FailAt(kScriptInvalidCloseBlocks, lastClose);
  return Succeed();
}

// The running half of the ScriptEngine: statements, expressions without
// precedence, if-chains, built-ins and method calls.
#include "core/ScriptEngine.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/ScriptContext.h"
#include "platform/RandomGenerator.h"
#include "platform/TextHelpers.h"

namespace {

// The shared colours of message(): red, blue, green and yellow, and white
// for any other name.
const u32 kColourWhite = 1;
// Ties a colour name a script may pass to message() to an index into the game's colour table.
// MessageColour resolves the index at each call, so no colour value is stored here.
struct NamedColour {
  const char* name;
  u32 entry;
};
const NamedColour kMessageColours[] = {{"red", 14}, {"blue", 15}, {"green", 16}, {"yellow", 17}};

// Tells the operators that write to a variable from those that compute a new value. The range test
// needs the codes from kTokenAddAssign to kTokenRemainderAssign to stay together; a code placed
// between them counts as an assignment too.
int IsAssignment(u8 code) {
  return code == kTokenAssign || (code >= kTokenAddAssign && code <= kTokenRemainderAssign) ||
         code == kTokenIncrement || code == kTokenDecrement;
}

// Keeps the nesting count right on every way out of a recursive step.
class DepthGuard {
 public:
  // Holds the engine's own counter by reference and raises it before TooDeep is asked. With
  // kMaxDepth at 256, level 256 still runs and level 257 is refused.
  explicit DepthGuard(i32& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  int TooDeep() const { return depth_ > ScriptEngine::kMaxDepth; }

 private:
  i32& depth_;
};

}  // namespace

// ------------------------------------------------------------------ runs

i32 ScriptEngine::RunSource(const char* text, ScriptContext* context) {
  // A built-in or method call can lead back here while a script runs. The test comes before
  // anything is touched, so the running script keeps its tokens, stack and position.
  if (busy_) return 0;
  busy_ = 1;
  u32 result = 0;
  if (Compile(text, context)) {
    result = Execute();
  } else {
    result = errorCode;
  }
  // The result has to be taken before Reset, which clears the run. A return statement ends with
  // code 20, which counts as success below just as 0 does.
  lastResult = result;
  Reset();
  busy_ = 0;
  return result == kScriptOk || result == kScriptReturn;
}

// The same frame as RunSource for tokens that are already resolved: there is no compile step, and
// an empty list makes Execute answer kScriptEmptyProg, so the caller gets 0.
i32 ScriptEngine::RunTokens(const PointerStack<ScriptToken>* list, ScriptContext* context) {
  if (busy_) return 0;
  busy_ = 1;
  LoadTokens(list, context);
  const u32 result = Execute();
  lastResult = result;
  Reset();
  busy_ = 0;
  return result == kScriptOk || result == kScriptReturn;
}

// Runs the loaded tokens from the first one. kScriptReturn comes back unchanged, so the callers
// must count it as a success themselves.
u32 ScriptEngine::Execute() {
  if (tokens.IsEmpty()) return kScriptEmptyProg;
  position = 0;
  line = 0;
  depth_ = 0;
  return RunBlock(1);
}

// ---------------------------------------------------------------- tokens

ScriptToken* ScriptEngine::CurrentToken() {
  while (position >= 0 && position < tokens.Count()) {
    ScriptToken* token = tokens.Get(position);
    if (token->code != kTokenLine) return token;
    line = (u8)token->number;
    ++position;
  }
  return nullptr;
}

// Answers 0 at the end of the tokens, so callers can test for an optional token without checking
// the end first.
int ScriptEngine::CurrentIs(u8 code) {
  const ScriptToken* token = CurrentToken();
  return token && token->code == code;
}

// The entry holds a copy of the value, so a later change to the variable does not alter an operand
// already pushed. target is what makes the entry assignable. Whoever pops the entry must delete
// it.
void ScriptEngine::Push(const ScriptValue& value, ScriptValue* target) {
  ScriptStackEntry* entry = new ScriptStackEntry;
  entry->value.Assign(value);
  entry->target = target;
  stack.Push(entry);
}

// target stays null here, so an assignment to a literal fails in ApplyOperator with
// kScriptLvalueRequired.
void ScriptEngine::PushLiteral(const ScriptToken& token) {
  ScriptStackEntry* entry = new ScriptStackEntry;
  if (token.valueIsText) {
    entry->value.SetText(token.valueText.CStr());
  } else {
    entry->value.SetNumber(token.number);
  }
  stack.Push(entry);
}

// Deletes entries from the top until count remain, and does nothing when the stack is already that
// low. Callers note the height before a step and come back to it afterwards.
void ScriptEngine::DropTo(i32 count) {
  while (stack.Count() > count && stack.Count() > 0) delete stack.Pop();
}

// ---------------------------------------------------------------- blocks

u32 ScriptEngine::RunBlock(int wholeScript) {
  DepthGuard guard(depth_);
  if (guard.TooDeep()) return FailAt(kScriptTooDeep, CurrentToken());
  if (wholeScript) {
    // The outermost level ends when the tokens run out. A closing brace met here has no opening
    // one, since a braced block consumes its own.
    while (const ScriptToken* token = CurrentToken()) {
      if (token->code == kTokenSemicolon) {
        Consume();
      } else if (token->code == kTokenBlockClose) {
        return kScriptUnexpectedBlockClose;
      } else if (u32 result = RunStatement()) {
        return result;
      }
    }
    return kScriptOk;
  }

  // The body of an if or else: a braced block, a single statement, or a lone semicolon as an empty
  // body.
  const ScriptToken* first = CurrentToken();
  if (!first) return kScriptUnexpectedEnd;
  if (first->code != kTokenBlockOpen) {
    if (first->code == kTokenSemicolon) {
      Consume();
      return kScriptOk;
    }
    if (first->code == kTokenBlockClose) return kScriptUnexpectedBlockClose;
    return RunStatement();
  }
  Consume();
  for (;;) {
    const ScriptToken* token = CurrentToken();
    // Unlike the whole script, a braced block may not end with the tokens; its closing brace must
    // come first.
    if (!token) return kScriptUnexpectedEnd;
    if (token->code == kTokenSemicolon) {
      Consume();
    } else if (token->code == kTokenBlockClose) {
      Consume();
      if (CurrentIs(kTokenSemicolon)) Consume();
      return kScriptOk;
    } else if (u32 result = RunStatement()) {
      return result;
    }
  }
}

// Works through one statement with the value stack. For "x = 1 + 2;" x is pushed with its target,
// "=" has EvalExpression push 1 and 2 and add them to 3, then ApplyOperator stores 3 in x. The
// semicolon, which EvalExpression leaves in place, ends the loop.
u32 ScriptEngine::RunStatement() {
  for (;;) {
    const ScriptToken* token = CurrentToken();
    if (!token) return kScriptUnexpectedEnd;
    const u8 code = token->code;
    if (code == kTokenSemicolon) {
      Consume();
      return kScriptOk;
    }
    if (code == kTokenIf || code == kTokenElse || code == kTokenReturn || token->kind == kKindBuiltin) {
      // Values left by a built-in used as a statement, or by an if with its condition and body,
      // are dropped here, so they cannot become operands of a later operator.
      const i32 before = stack.Count();
      int pushed = 0;
      const u32 result = token->kind == kKindBuiltin ? CallBuiltin(pushed) : RunIf();
      DropTo(before);
      if (CurrentIs(kTokenSemicolon)) Consume();
      return result;
    }
    if (code == kTokenLiteral) return FailAt(kScriptLvalueRequired, token);
    if (code == kTokenName) {
      ScriptVariable* variable = FindVariable(token->text.CStr());
      if (!variable) return FailAt(kScriptInvalidToken, token);
      Push(variable->value, &variable->value);
      Consume();
      continue;
    }
    if (code == kTokenObject || code == kTokenMethod) {
      int pushed = 0;
      if (u32 result = CallObjectMember(pushed)) return result;
      continue;
    }
    if (token->kind == kKindOperator) {
      Consume();
      // The rest of the statement is evaluated before the operator is applied. For "x++;" that
      // rest is empty and x is already on the stack; for "++x;" it pushes x. Both forms therefore
      // reach ApplyOperator with x on top.
      if (u32 result = EvalExpression(kTokenSemicolon, 0)) return result;
      if (u32 result = ApplyOperator(code)) return result;
      continue;
    }
    // "(", ")", ",", ".", "{", "}", a property name or an unknown stored
    // code cannot go on a statement: end the script rather than stall.
    if (code == kTokenBlockClose) return FailAt(kScriptUnexpectedBlockClose, token);
    return FailAt(kScriptInvalidToken, token);
  }
}

// Handles if, else and return together, since all three may be followed by a parenthesised
// expression. The caller has already seen the keyword, so CurrentToken cannot be null on entry.
u32 ScriptEngine::RunIf() {
  DepthGuard guard(depth_);
  if (guard.TooDeep()) return FailAt(kScriptTooDeep, CurrentToken());
  const u8 keyword = CurrentToken()->code;
  Consume();
  const ScriptToken* token = CurrentToken();
  if (!token) return kScriptUnexpectedEnd;
  // Empty parentheses, or an expression that leaves no value, count as false.
  i32 condition = 0;
  if (token->code == kTokenOpen) {
    ++parenDepth;
    Consume();
    const ScriptToken* inner = CurrentToken();
    if (!inner) return kScriptUnexpectedEnd;
    if (inner->code == kTokenClose) {
      Consume();
      --parenDepth;
    } else {
      const i32 before = stack.Count();
      if (u32 result = EvalExpression(kTokenClose, 1)) return result;
      // The value pushed last decides, by its number: -1 is as true as 1. Further values stay on
      // the stack until RunStatement drops them.
      if (stack.Count() > before) {
        ScriptStackEntry* top = Pop();
        condition = top->value.number != 0;
        delete top;
      }
    }
  } else if (token->code != kTokenSemicolon) {
    return FailAt(kScriptOpenRequired, token);
  }

  // An if consumes the else that follows its body, so an else reaching this point has no if before
  // it.
  if (keyword == kTokenElse) return kScriptElseWithoutIf;
  // kScriptReturn is not zero, so it leaves the nested blocks by the same path as an error and
  // stops the script from any depth.
  if (keyword == kTokenReturn) return kScriptReturn;
  if (keyword != kTokenIf) return kScriptInvalidToken;
  if (condition) {
    if (u32 result = RunBlock(0)) return result;
    if (CurrentIs(kTokenElse)) {
      Consume();
      return SkipBranch();
    }
    return kScriptOk;
  }
  // The body must be stepped over before an else can be seen. Running an else-if goes through
  // RunBlock and RunIf again, which adds two nesting levels per link.
  if (u32 result = SkipBranch()) return result;
  if (CurrentIs(kTokenElse)) {
    Consume();
    return RunBlock(0);
  }
  return kScriptOk;
}

// Expects position at or before the opening brace and leaves it just after the matching closing
// one. For "{ a; { b; } }" the count goes 1, 2, 1, 0 and stops at the last brace. Tokens are read
// directly, so line markers inside are passed without updating line.
u32 ScriptEngine::SkipBraced() {
  i32 open = 0;
  for (; position < tokens.Count(); ++position) {
    const u8 code = tokens.Get(position)->code;
    if (code == kTokenBlockOpen) {
      ++open;
    } else if (code == kTokenBlockClose && --open <= 0) {
      ++position;
      return kScriptOk;
    }
  }
  return kScriptUnexpectedEnd;
}

u32 ScriptEngine::SkipBranch() {
  // An else-if chain is walked here, not by recursion, however long it is.
  for (;;) {
    const ScriptToken* first = CurrentToken();
    if (!first) return kScriptUnexpectedEnd;
    if (first->code == kTokenBlockOpen) return SkipBraced();
    if (first->code != kTokenIf) {
      // A plain statement reaches to its semicolon. A closing brace before that means the
      // statement was never finished.
      for (; position < tokens.Count(); ++position) {
        const u8 code = tokens.Get(position)->code;
        if (code == kTokenBlockClose) return FailAt(kScriptUnexpectedBlockClose, tokens.Get(position));
        if (code == kTokenSemicolon) {
          ++position;
          return kScriptOk;
        }
      }
      return kScriptUnexpectedEnd;
    }
    // An if-statement: its head up to the body, the body, then maybe an else.
    for (;; ++position) {
      if (position >= tokens.Count()) return kScriptUnexpectedEnd;
      const u8 code = tokens.Get(position)->code;
      if (code == kTokenSemicolon) {
        ++position;
        break;
      }
      if (code == kTokenBlockOpen) {
        if (u32 result = SkipBraced()) return result;
        break;
      }
    }
    // With an else, the next round treats what follows as a new branch. "if (a) x = 1; else if (b)
    // y = 2; else z = 3;" takes three rounds.
    if (!CurrentIs(kTokenElse)) return kScriptOk;
    Consume();
  }
}

// ----------------------------------------------------------- expressions

u32 ScriptEngine::EvalExpression(u8 terminator, int closesParen) {
  // Evaluates from left to right, but an operator first evaluates all that follows it, so chains
  // group from the right: "10 - 2 - 3" gives 10 - (-1) = 11, and "2 * 3 + 4" gives 14. Results
  // stay on the stack for the caller.
  DepthGuard guard(depth_);
  if (guard.TooDeep()) return FailAt(kScriptTooDeep, CurrentToken());
  int afterLiteral = 0;
  for (;;) {
    const ScriptToken* token = CurrentToken();
    if (!token) return kScriptUnexpectedEnd;
    const u8 code = token->code;
    const int wasLiteral = afterLiteral;
    afterLiteral = 0;
    if (code == kTokenOpen) {
      Consume();
      ++parenDepth;
      if (u32 result = EvalExpression(kTokenClose, 1)) return result;
    } else if (token->kind == kKindOperator) {
      Consume();
      if (code != kTokenIncrement && code != kTokenDecrement) {
        u32 result = 0;
        // A parenthesised right operand is taken alone and the operator applied at once, so "2 *
        // (3) + 4" gives 10.
        if (CurrentIs(kTokenOpen)) {
          Consume();
          ++parenDepth;
          result = EvalExpression(kTokenClose, 1);
        } else {
          // This inner call stops at the closing parenthesis without consuming it. In "(1 + 2)"
          // the call for "+" sees ")" and returns, and the call that entered the parenthesis then
          // consumes it and lowers parenDepth. Consuming it twice would upset the count.
          result = EvalExpression(parenDepth > 0 ? kTokenClose : kTokenSemicolon, 0);
        }
        if (result) return result;
      }
      if (u32 result = ApplyOperator(code)) return result;
    } else if (token->kind == kKindBuiltin) {
      int pushed = 0;
      if (u32 result = CallBuiltin(pushed)) return result;
      // The built-in has already been carried out at this point: "x = message("a");" shows its
      // message and then ends the script.
      if (!pushed) return FailAt(kScriptRvalueRequired, token);
    } else if (code == kTokenLiteral) {
      ScriptStackEntry* top = stack.Top();
      // A text literal directly after another literal is added to it instead of pushed, so a long
      // text can be written in several pieces, even across lines, as line markers are skipped.
      if (wasLiteral && token->valueIsText && top) {
        ScriptValue joined;
        joined.SetText(token->valueText.CStr());
        top->value.Add(joined);
      } else {
        PushLiteral(*token);
      }
      Consume();
      afterLiteral = 1;
    } else if (code == kTokenSemicolon) {
      if (terminator == kTokenSemicolon) return kScriptOk;
      return FailAt(kScriptUnexpectedSemicolon, token);
    } else if (code == kTokenComma) {
      // The comma pushes nothing, but it clears the literal flag: "a", "b" stay two values where
      // "a" "b" become one. ReadArguments relies on this to find its second argument.
      Consume();
    } else if (code == kTokenClose) {
      if (terminator != kTokenClose) return FailAt(kScriptUnexpectedClose, token);
      if (closesParen) {
        Consume();
        if (--parenDepth < 0) return FailAt(kScriptUnexpectedClose, token);
      }
      return kScriptOk;
    } else if (code == kTokenObject || code == kTokenMethod) {
      int pushed = 0;
      if (u32 result = CallObjectMember(pushed)) return result;
      if (!pushed) return FailAt(kScriptRvalueRequired, token);
    } else if (code == kTokenName) {
      ScriptVariable* variable = FindVariable(token->text.CStr());
      if (!variable) return FailAt(kScriptInvalidToken, token);
      Push(variable->value, &variable->value);
      Consume();
    } else {
      return FailAt(kScriptRvalueRequired, token);
    }
  }
}

// Takes its operands from the stack, the right one first because it was pushed last. Assignments,
// ++ and -- push no result, so they cannot serve as a value; the other operators push exactly one.
u32 ScriptEngine::ApplyOperator(u8 code) {
  const int unary = code == kTokenIncrement || code == kTokenDecrement || code == kTokenNot;
  ScriptStackEntry* right = unary ? nullptr : Pop();
  ScriptStackEntry* left = (unary || right) ? Pop() : nullptr;
  if (!left) {
    // Fewer values than the operator needs, as in "x = ;".
    delete right;
    return Fail(kScriptRvalueRequired, "", line);
  }
  u32 result = kScriptOk;
  if (IsAssignment(code)) {
    ScriptValue* target = left->target;
    // Only a value that came straight from a variable has a target. "x = 5++;" fails here, since 5
    // is a literal.
    if (!target) {
      result = Fail(kScriptLvalueRequired, "", line);
    } else if (code == kTokenIncrement) {
      target->Increment();
    } else if (code == kTokenDecrement) {
      target->Decrement();
    } else if (code == kTokenAssign) {
      target->Assign(right->value);
    } else {
      // A compound assignment starts from the value copied when the variable was pushed. With x at
      // 5, "x += 2" sets x to 5 again and adds 2, giving 7.
      target->Assign(left->value);
      switch (code) {
        case kTokenAddAssign: target->Add(right->value); break;
        case kTokenSubtractAssign: target->Subtract(right->value); break;
        case kTokenMultiplyAssign: target->Multiply(right->value); break;
        case kTokenDivideAssign: target->Divide(right->value); break;
        default: target->Remainder(right->value); break;
      }
    }
  } else if (code == kTokenNot) {
    ScriptValue value(left->value);
    value.Not();
    Push(value, nullptr);
  } else {
    ScriptValue value(left->value);
    const ScriptValue& other = right->value;
    // -1 means that no comparison or logical operator was met, and value then holds the computed
    // result. Otherwise the truth value replaces the copy of the left operand.
    i32 truth = -1;
    switch (code) {
      case kTokenPlus: value.Add(other); break;
      case kTokenMinus: value.Subtract(other); break;
      case kTokenTimes: value.Multiply(other); break;
      case kTokenDivide: value.Divide(other); break;
      case kTokenRemainder: value.Remainder(other); break;
      case kTokenBitAnd: value.BitAnd(other); break;
      case kTokenBitOr: value.BitOr(other); break;
      case kTokenEquals: truth = left->value.Equals(other); break;
      case kTokenNotEquals: truth = left->value.NotEquals(other); break;
      case kTokenLess: truth = left->value.Less(other); break;
      case kTokenLessOrEqual: truth = left->value.LessOrEqual(other); break;
      case kTokenGreater: truth = left->value.Greater(other); break;
      case kTokenGreaterOrEqual: truth = left->value.GreaterOrEqual(other); break;
      // Both operands were evaluated before this call, so there is no short circuit: a method call
      // to the right of a false left side has still been made.
      case kTokenAnd: truth = left->value.LogicalAnd(other); break;
      case kTokenOr: truth = left->value.LogicalOr(other); break;
      default:
        truth = 0;
        result = Fail(kScriptInvalidToken, "", line);
        break;
    }
    if (truth >= 0) value.SetNumber(truth);
    Push(value, nullptr);
  }
  delete left;
  delete right;
  return result;
}

// ----------------------------------------------------------------- calls

u32 ScriptEngine::ReadArguments(ScriptValue& a1, ScriptValue& a2) {
  a1.SetText("");
  a2.SetText("");
  const ScriptToken* open = CurrentToken();
  if (!open) return kScriptUnexpectedEnd;
  if (open->code != kTokenOpen) return FailAt(kScriptOpenRequired, open);
  Consume();
  ++parenDepth;
  const ScriptToken* first = CurrentToken();
  if (!first) return kScriptUnexpectedEnd;
  // EvalExpression does not run for empty parentheses, so parenDepth must be lowered here.
  if (first->code == kTokenClose) {
    Consume();
    --parenDepth;
    return kScriptOk;
  }
  // Arguments are counted from the stack height before them, because an enclosing expression may
  // have operands below. With 3 entries before and three arguments, the stack goes from 6 to 5,
  // and the fifth entry becomes a2 and the fourth a1.
  const i32 before = stack.Count();
  if (u32 result = EvalExpression(kTokenClose, 1)) return result;
  // At most two arguments: the third and later are dropped.
  DropTo(before + 2);
  const i32 given = stack.Count() - before;
  if (given >= 2) {
    ScriptStackEntry* second = Pop();
    a2.Assign(second->value);
    delete second;
  }
  if (given >= 1) {
    ScriptStackEntry* entry = Pop();
    a1.Assign(entry->value);
    delete entry;
  }
  return kScriptOk;
}

// A name that matches no row keeps the white entry. Without a game there is no colour table and
// the answer is 0.
ColourValue ScriptEngine::MessageColour(const ScriptValue& name) const {
  u32 entry = kColourWhite;
  for (const NamedColour& colour : kMessageColours)
    if (StrCmp(name.text.CStr(), colour.name) == 0) entry = colour.entry;
  return game ? game->colours[entry].Value() : 0;
}

// The code is read before ReadArguments moves on. Parentheses are required even for built-ins that
// take no argument; without them the script ends with kScriptOpenRequired.
u32 ScriptEngine::CallBuiltin(int& pushed) {
  pushed = 0;
  const u8 code = CurrentToken()->code;
  Consume();
  ScriptValue a1, a2;
  if (u32 result = ReadArguments(a1, a2)) return result;
  return RunBuiltin(code, a1, a2, pushed);
}

// A case that returns yields no value; one that breaks has its value pushed below and pushed set
// to 1. A new built-in must pick the right exit, or expressions will refuse it. Calls that need
// the host do nothing when there is none.
u32 ScriptEngine::RunBuiltin(u8 code, ScriptValue& a1, ScriptValue& a2, int& pushed) {
  ScriptValue value;
  switch (code) {
    case kTokenDefault:
      if (host) host->RunDefaultAction();
      return kScriptOk;
    case kTokenRandom:
      value.SetNumber(game && game->random ? game->random->Next(a1.number) : 0);
      break;
    case kTokenMessage:
      if (host) host->ShowMessage(a1.text.CStr(), MessageColour(a2));
      return kScriptOk;
    case kTokenGetTime: {
      AdventureServices* adventure = game ? game->adventure : nullptr;
      value.SetNumber(adventure ? (i32)adventure->GetGameTime() : 0);
      break;
    }
    case kTokenNextPage:
      if (host) host->NextPage(a1.number);
      return kScriptOk;
    case kTokenNextState:
      if (host) host->NextState(a1.number);
      return kScriptOk;
    case kTokenQuestion:
      if (host) host->AddAnswers(a1.text.CStr(), a2.text.CStr());
      return kScriptOk;
    case kTokenAnswer:
      value.SetText(host ? host->GetAnswer() : "");
      break;
    case kTokenDialog:
      if (host) host->OpenDialog(a1.text.CStr());
      return kScriptOk;
    default: return Fail(kScriptEmptyFunc, "", line);
  }
  Push(value, nullptr);
  pushed = 1;
  return kScriptOk;
}

// Expects an object or method name as the current token. A method name without an object goes to
// the running object, passed as a null name.
u32 ScriptEngine::CallObjectMember(int& pushed) {
  pushed = 0;
  const ScriptToken* token = CurrentToken();
  const char* objectName = nullptr;  // the running object
  if (token->code == kTokenObject) {
    objectName = token->text.CStr();
    Consume();
    if (!CurrentIs(kTokenDot)) {
      // A bare object name is its name as a text.
      Push(ScriptValue::FromText(objectName), nullptr);
      pushed = 1;
      return kScriptOk;
    }
    Consume();
  }
  const ScriptToken* member = CurrentToken();
  if (!member) return kScriptUnexpectedEnd;
  if (member->code != kTokenProperty && member->code != kTokenMethod)
    return FailAt(kScriptMemberRequired, member);
  // member and objectName are used after the position has moved on. They point into the engine's
  // own tokens, which stay loaded until Reset, even if the call changes the map.
  Consume();
  if (member->code == kTokenProperty) {
    ScriptValue* ignored = nullptr;
    const i32 answer = host ? host->ReadProperty(objectName, member->text.CStr(), &ignored) : (i32)kScriptNotImplemented;
    delete ignored;
    // Reading a property ends the script in all cases: an answer of 0 is turned into
    // kScriptNotImplemented.
    return answer ? (u32)answer : kScriptNotImplemented;
  }
  ScriptValue a1, a2;
  if (u32 result = ReadArguments(a1, a2)) return result;
  ScriptValue* given = nullptr;
  const i32 answer = host ? host->CallMethod(objectName, member->text.CStr(), &a1, &a2, &given) : 0;
  // A non-zero answer is an error code and ends the script. The value handed back belongs to this
  // method on both paths, so it is deleted here too.
  if (answer != 0) {
    delete given;
    return (u32)answer;
  }
  // Push copies the value, so the original is deleted at once. When nothing was handed back,
  // pushed stays 0: a statement accepts that, while an expression fails with
  // kScriptRvalueRequired.
  if (given) {
    Push(*given, nullptr);
    delete given;
    pushed = 1;
  }
  return kScriptOk;
}

#!/usr/bin/env python3
"""Writes a tiny llama-architecture GGUF model for the language-model tests.

The weights are random (seeded, so every run writes the same file); the
vocabulary is GPT-2 style byte-level BPE: one token per byte, a few merges,
the ChatML control tokens and the thinking tags. Replies are meaningless but
repeat exactly under greedy decoding, which is all the tests need.

Shape of the reply, on purpose:
  - the end-of-generation tokens get zero output weights, so greedy decoding
    never picks them: a reply runs until its token limit or the context end;
  - --ends-at-once makes "<|endoftext|>" win every step instead: the first
    generated token ends the reply.
"""

import argparse
import sys

import numpy as np
import gguf

CHATML = (
    "{% for message in messages %}"
    "{{'<|im_start|>' + message['role'] + '\\n' + message['content'] + '<|im_end|>' + '\\n'}}"
    "{% endfor %}"
    "{% if add_generation_prompt %}{{ '<|im_start|>assistant\\n' }}{% endif %}"
)
# Matches none of the template families llama.cpp recognises.
UNKNOWN = "{% for m in messages %}(({{ m['content'] }})){% endfor %}"

# Words whose letters are merged left to right. None holds "aa": a run of
# "a" stays one token per letter, which the tests use to size prompts.
MERGED_WORDS = ["user", "system", "assistant", "Ġthe", "Ġand", "Ġof", "Ġto",
                "in", "er", "on", "Ġmeeting", "Ġsummary", "Ġnotes"]


def bytes_to_unicode():
    """GPT-2's reversible mapping of bytes onto printable characters."""
    bs = list(range(ord("!"), ord("~") + 1)) + list(range(ord("¡"), ord("¬") + 1)) \
        + list(range(ord("®"), ord("ÿ") + 1))
    cs = bs[:]
    n = 0
    for b in range(256):
        if b not in bs:
            bs.append(b)
            cs.append(256 + n)
            n += 1
    return dict(zip(bs, (chr(c) for c in cs)))


def build_vocab(empty_merges):
    tokens = ["<|endoftext|>"]
    types = [gguf.TokenType.CONTROL]
    mapping = bytes_to_unicode()
    for b in range(256):
        tokens.append(mapping[b])
        types.append(gguf.TokenType.NORMAL)
    known = set(tokens)
    merges = []
    if not empty_merges:
        for word in MERGED_WORDS:
            left = word[0]
            for ch in word[1:]:
                merged = left + ch
                rule = left + " " + ch
                if rule not in merges:
                    merges.append(rule)
                if merged not in known:
                    tokens.append(merged)
                    types.append(gguf.TokenType.NORMAL)
                    known.add(merged)
                left = merged
    for special, kind in (("<|im_start|>", gguf.TokenType.CONTROL),
                          ("<|im_end|>", gguf.TokenType.CONTROL),
                          ("<think>", gguf.TokenType.USER_DEFINED),
                          ("</think>", gguf.TokenType.USER_DEFINED)):
        tokens.append(special)
        types.append(kind)
    return tokens, types, merges


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True)
    p.add_argument("--template", choices=["chatml", "none", "unknown"], default="chatml")
    p.add_argument("--n-ctx-train", type=int, default=4096)
    p.add_argument("--embd", type=int, default=128)
    p.add_argument("--layers", type=int, default=2)
    p.add_argument("--ff", type=int, default=384)
    p.add_argument("--heads", type=int, default=4)
    p.add_argument("--kv-heads", type=int, default=2)
    p.add_argument("--f16", action="store_true")
    p.add_argument("--empty-merges", action="store_true")
    p.add_argument("--ends-at-once", action="store_true")
    p.add_argument("--seed", type=int, default=1)
    a = p.parse_args()

    if a.embd % a.heads or a.heads % a.kv_heads:
        sys.exit("embedding width, heads and key/value heads do not divide")

    rng = np.random.default_rng(a.seed)
    tokens, types, merges = build_vocab(a.empty_merges)
    vocab = len(tokens)
    eog = [tokens.index("<|endoftext|>"), tokens.index("<|im_end|>")]
    head_dim = a.embd // a.heads
    kv_dim = head_dim * a.kv_heads
    wtype = np.float16 if a.f16 else np.float32

    def weight(rows, cols, scale=None):
        s = scale if scale is not None else 1.0 / np.sqrt(cols)
        return (rng.standard_normal((rows, cols), dtype=np.float32) * s).astype(wtype)

    w = gguf.GGUFWriter(a.out, "llama")
    w.add_name("tolvan-test-tiny")
    w.add_file_type(gguf.LlamaFileType.MOSTLY_F16 if a.f16 else gguf.LlamaFileType.ALL_F32)
    w.add_context_length(a.n_ctx_train)
    w.add_embedding_length(a.embd)
    w.add_block_count(a.layers)
    w.add_feed_forward_length(a.ff)
    w.add_head_count(a.heads)
    w.add_head_count_kv(a.kv_heads)
    w.add_rope_dimension_count(head_dim)
    w.add_layer_norm_rms_eps(1e-5)
    w.add_vocab_size(vocab)

    w.add_tokenizer_model("gpt2")
    w.add_tokenizer_pre("default")
    w.add_token_list(tokens)
    w.add_token_types(types)
    if merges:  # without the key llama.cpp refuses the vocabulary
        w.add_token_merges(merges)
    w.add_bos_token_id(eog[0])
    w.add_eos_token_id(eog[1])
    w.add_add_bos_token(False)
    if a.template == "chatml":
        w.add_chat_template(CHATML)
    elif a.template == "unknown":
        w.add_chat_template(UNKNOWN)

    embd = weight(vocab, a.embd, 1.0)
    out = weight(vocab, a.embd, 3.0 / np.sqrt(a.embd))
    out_norm = np.ones(a.embd, dtype=np.float32)
    out[eog, :] = 0
    if a.ends_at_once:
        # Dimension 0 of the residual stream is a large positive constant that
        # no layer writes to; the final norm keeps only it, and only
        # "<|endoftext|>" reads it with a positive weight.
        embd[:, 0] = 100
        out[:, :] = 0
        out[:, 0] = -1
        out[eog[0], 0] = 1
        out_norm[:] = 0
        out_norm[0] = 1
    w.add_tensor("token_embd.weight", embd)
    w.add_tensor("output_norm.weight", out_norm)
    w.add_tensor("output.weight", out)
    for i in range(a.layers):
        attn_out = weight(a.embd, a.embd)
        ffn_down = weight(a.embd, a.ff)
        if a.ends_at_once:
            attn_out[0, :] = 0
            ffn_down[0, :] = 0
        w.add_tensor(f"blk.{i}.attn_norm.weight", np.ones(a.embd, dtype=np.float32))
        w.add_tensor(f"blk.{i}.attn_q.weight", weight(a.embd, a.embd))
        w.add_tensor(f"blk.{i}.attn_k.weight", weight(kv_dim, a.embd))
        w.add_tensor(f"blk.{i}.attn_v.weight", weight(kv_dim, a.embd))
        w.add_tensor(f"blk.{i}.attn_output.weight", attn_out)
        w.add_tensor(f"blk.{i}.ffn_norm.weight", np.ones(a.embd, dtype=np.float32))
        w.add_tensor(f"blk.{i}.ffn_gate.weight", weight(a.ff, a.embd))
        w.add_tensor(f"blk.{i}.ffn_up.weight", weight(a.ff, a.embd))
        w.add_tensor(f"blk.{i}.ffn_down.weight", ffn_down)

    w.write_header_to_file()
    w.write_kv_data_to_file()
    w.write_tensors_to_file()
    w.close()


if __name__ == "__main__":
    main()

package com.velquist_fabrik.qvrjsystem.qvrjsylm;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertThrows;

import org.junit.Test;

/** A ComponentDB that declares one field wrongly. It needs a JVM of its own, and tests itself. */
public class ComponentDB {
  static {
    System.loadLibrary("QVRLMjni");
  }

  private String[] stringArray;
  private Object[] stringArray1;
  private int[] intArray;

  private native int _loadProducts(String cataloguePath);

  @Test
  public void aFieldOfAnotherTypeThrowsAndStopsTheStores() {
    assertThrows(NoSuchFieldError.class, () -> _loadProducts(null));
    assertEquals(4, stringArray.length);
    assertNull(stringArray1);
    assertNull(intArray);
  }
}
